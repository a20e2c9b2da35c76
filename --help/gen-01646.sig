%% random signature, 8 declarations
nat : type.
z : nat.
succ : nat -> nat.
eq : nat -> nat -> type.   %% comment
eq/refl : eq N N.
pf : eq (succ (succ (succ z))) (succ (succ (succ z))) = eq/refl.

pf2 : eq (succ (succ (succ z))) (succ (succ (succ z))) = eq/refl.
e : eq (succ (succ (succ (succ z)))) (succ (succ (succ (succ z)))) = eq/refl.   %% comment
