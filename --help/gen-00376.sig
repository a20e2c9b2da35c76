nat : type.
zero : nat.
ns : nat -> nat.

list : nat -> type.
nil : list zero.
vc : {n} nat -> list n -> list (ns n). w : list (ns zero) = vc _ (ns (ns zero)) nil.
append : {i : nat} {n : nat} {k : nat} list i -> list n -> list k -> type.
cat/n : append _ _ _ nil V V.
ac : append _ _ _ V W U -> append _ _ _ (vc _ X V) W (vc _ X U).
apd : append _ _ _ (vc _ (ns (ns zero)) nil) nil (vc _ (ns (ns zero)) nil) = ac cat/n.
push : {n : nat} list n -> list (ns n) = [n] [v] vc _ zero v.   %% comment
p1 : list (ns zero) = push zero nil.
eq : nat -> nat -> type.
refl : {m : nat} eq m m.
q : eq (ns zero) (ns zero) = refl _. e : eq zero zero = refl _.
pf : eq (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = refl (ns (ns (ns (ns zero)))).
