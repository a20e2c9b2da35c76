%% random signature, 11 declarations
nat : type.
zero : nat.
suc : nat -> nat.
two : nat = zero.
eq : nat -> nat -> type.
rf : eq N N.
e : eq (suc (suc zero)) (suc (suc zero)) = rf.
eq1 : eq (suc (suc (suc (suc two)))) (suc (suc (suc zero))) = rf.
p : nat -> type. pp : p (suc two).
pq : p (suc two) = pp.
