nat : type.
zero : nat.
ns : nat -> nat.
c : nat = ns (ns (ns zero)). dbl : nat -> nat = [y] ns y.

add : nat -> nat = [x] ns (ns (ns x)).
colist : cotype.
cons : nat -> colist -> colist.
odds : colist = odds.   %% comment
count : nat -> colist = [n] cons n (count (ns n)).
eq : nat -> nat -> type.
refl : {n : nat} eq n n.
eq1 : eq (ns zero) (ns zero) = refl _.
lab : nat -> type. tagged : {x} lab x. holds : {m} lab m -> type.
ok1 : holds _ (tagged (dbl zero)).
unsolved : lab _.
