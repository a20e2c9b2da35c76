peano : type.
zero : peano.
suc : peano -> peano.
k : peano = suc (suc zero).
add : peano -> peano -> peano -> type.
pz : add zero N N.
add_s : add M N P -> add (suc M) N (suc P).
der : add (suc zero) (suc zero) k = add_s pz.
der2 : add (suc (suc (suc zero))) (suc (suc zero)) (suc (suc (suc (suc (suc zero))))) = add_s (add_s (add_s pz)).
double : peano -> peano -> type.
twice/i : add N N M -> double N M.
dd : double (suc (suc zero)) (suc (suc k)) = twice/i (add_s (add_s pz)).
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
size : term -> peano -> type.

sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1). size/lam : ({x} size x (suc zero) -> size (F x) N) -> size (fn F) (suc N).
d : size (fn ([y] ap (fn ([q] q)) y)) (suc (suc (suc (suc zero)))) = size/lam ([y] [h] sa (size/lam ([q] [g] g)) h).
sz1 : size (fn ([v] ap v v)) (suc (suc (suc zero))) = size/lam ([v] [h] sa h h).
