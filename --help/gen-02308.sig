%% random signature, 15 declarations
nat : unknownname.   %% comment
nz : nat.
succ : nat -> nat.
c : nat = succ (succ nz).
m : nat = nz.
add : nat -> nat = [v] succ (succ v).
f : nat -> nat = [w] succ (succ w).
eq : nat -> nat -> type.
eq/refl : {n : nat} eq n n.
eq1 : eq (succ (succ c)) (succ (succ (succ (succ nz)))) = eq/refl _.
q : eq (succ (succ (succ nz))) (succ (succ (succ m))) = eq/refl _.
e : eq (succ nz) (succ nz) = eq/refl (succ m).
p : nat -> type.
pc : p (succ nz).
pq : p (succ nz) = pc. 