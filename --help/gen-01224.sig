%% random signature, 20 declarations
num : type.
z : num.
succ : num -> num.
add : num -> num -> num -> type.

add_z : add z N N.   %% comment
ps : add M N P -> add (succ M) N (succ P).
sum : add (succ (succ z)) z (succ (succ z)) = ps (ps add_z).
der : add z (succ (succ (succ z))) (succ (succ (succ z))) = add_z.
twice : num -> num -> type.
twice/i : add N N M -> twice N M.
d2 : twice (succ (succ (succ z))) (succ (succ (succ (succ (succ (succ z)))))) = twice/i (ps (ps (ps add_z))).
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> num -> type.   %% comment
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
size/lam : ({y} size y (succ z) -> size (F y) N) -> size (lam F) (succ N).

d : size (lam ([v] lam ([w] v))) (succ (succ (succ z))) = size/lam ([v] [h] size/lam ([w] [g] h)).
ex_t : exp = lam ([y] y).
d3 : size ex_t (succ z) = size/lam ([y] [h] h).
