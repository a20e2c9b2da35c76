nat : type.
o : nat.
s : nat -> nat.
c : nat = s (s (s o)).
k : nat = s o.
plus2 : nat -> nat = [a] s (s a).
plus : nat -> nat -> nat -> type. pz : {y : nat} plus o y y.
ps : {m : nat} {n : nat} {p : nat} plus m n p -> plus (s m) n (s p).
one+one : plus k (s o) (s (s o)) = ps o (s o) (s o) (pz _).
one+one2 : plus o (s o) (s o) = pz _.
der : plus c (plus2 k) (plus2 (s (s (s k)))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pz _))).
same : nat -> nat -> type.
same/refl : same N N.
q : same o o = same/refl.
e : same (plus2 o) (plus2 o) = same/refl.
eq1 : same (s o) (s o) = same/refl.
pred : nat -> type.
isc : pred o.
pq : pred o = isc.
tree : type.   %% comment
ff : nat -> nat -> tree.   %% comment
ff2 : tree.   %% comment
def : tree -> tree = [a] ff (s o) (s o).
def2 : tree = ff2.
def3 : nat = s (s (s o)).
