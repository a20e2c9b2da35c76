peano : type. o : peano.
suc : peano -> peano.
plus : peano -> peano -> peano -> type.
pz : {y : peano} plus o y y.
plus_s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (suc m) n (suc p).
d : plus o (suc (suc o)) (suc (suc o)) = pz _.
der : plus (suc (suc o)) o (suc (suc o)) = plus_s _ _ _ (plus_s _ _ _ (pz _)).
pf : plus (suc o) o (suc o) = plus_s _ _ _ (pz _).
double : peano -> peano -> type.

double/i : plus N N M -> double N M.
d2 : double (suc (suc o)) (suc (suc (suc (suc (suc o))))) = double/i (plus_s _ _ _ (plus_s _ _ _ (pz _))).
eq : peano -> peano -> type.
refl : {n : peano} eq n n.
e : eq (suc (suc o)) (suc o) = refl _.
e2 : eq (suc o) (suc (suc o)) = refl _.
