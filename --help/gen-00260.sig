%% random signature, 8 declarations
num : type.
o : num.
succ : num -> num. add : num -> num -> num -> type.
add_z : add o N N.

add/s : add M N P2 -> add (succ M) N (succ P2).   %% comment
der : add (succ o) (succ o) (succ (succ o)) = add/s add_z.
der2 : add o (succ (succ (succ o))) (succ (succ (succ o))) = add_z.
