peano : type.
nz : peano.
succ : peano -> peano.
add : peano -> peano -> peano -> type.
add_z : add nz N N.
add_s : add Mx N P -> add (succ Mx) N (succ P).
one+one : add (succ (succ (succ nz))) (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = add_s (add_s (add_s add_z)).
dbl : peano -> peano -> type.
dbl/i : add N N M -> dbl N M.
db : dbl (succ nz) (succ (succ nz)) = dbl/i (add_s add_z). 