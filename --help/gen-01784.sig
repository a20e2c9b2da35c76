%% random signature, 10 declarations
nat : type.
zero : nat.
ns : nat -> nat.
k : nat = ns (ns zero).
two : nat = ns (ns zero).
eq : nat -> nat -> type.
eq/refl : eq N N.   %% comment
e : eq (ns (ns (ns zero))) (ns (ns zero)) = eq/refl.
pf : eq (ns (ns zero)) (ns (ns zero)) = eq/refl.
pf2 : eq (ns zero) (ns zero) = eq/refl.
