peano : type.
zero : peano.
suc : peano -> peano.
plus : peano -> peano -> peano -> type.
plus_z : plus zero N N.
plus_s : plus M N P -> plus (suc M) N (suc P).   %% comment
der : plus (suc (suc (suc zero))) zero (suc (suc (suc zero))) = plus_s (plus_s (plus_s plus_z)).
d : plus (suc zero) zero (suc zero) = plus_s plus_z.   %% comment
dbl : peano -> peano -> type.
twice/i : plus N N M -> dbl N M.
dd : dbl (suc (suc zero)) (suc (suc (suc (suc zero)))) = twice/i (plus_s (plus_s plus_z)).
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> peano -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).

depth/lam :: ({x : term} depth x (suc zero) -> depth (F x) N) -> depth (lam F) (suc N).
d2 : depth (lam ([v] ap v v)) (suc (suc (suc zero))) = depth/lam ([v] [k] depth/ap k k).
ex_t : term = lam ([v] ap v v).
d3 : depth ex_t (suc (suc (suc zero))) = depth/lam ([v] [k] depth/ap k k).
tree : type.
mk : tree -> tree. bool : type.
tt : bool. mk2 : bool. f : peano -> bool -> peano = [w] [b] w.   %% comment
f2 : tree = tt. k : peano = zero.
