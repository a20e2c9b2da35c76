%% random signature, 14 declarations
nat : type.
zero : nat.
ns : nat -> nat.
k : nat = ns (ns (ns zero)).
two : nat = ns zero.
two2 : nat = two.
dbl : nat -> nat = [y] ns y.
eq : nat -> nat -> type.
rf : {m : nat} eq m m.
e : eq zero zero = rf zero.
pf : eq (ns (ns zero)) (ns (ns zero)) = rf _. is : nat -> type.
pp : is zero.
pq : is zero = pp.
