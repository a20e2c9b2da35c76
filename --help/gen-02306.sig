nat : type.
zero : nat.

ns : nat -> nat.

two : nat = ns (ns zero).
f : nat -> nat = [a] ns (ns (ns a)).

inc : nat -> nat = [w] ns (ns (ns w)).
colist : cotype.
scons : nat -> colist -> colist.

ones : colist = scons (ns (ns zero)) ones2.
ones2 : colist = ones.
pre : colist -> colist = [v] scons zero v.
h : colist = pre h.

omega : nat = ns omega.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> nat -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
depth/lam : ({y : exp} depth y (ns zero) -> depth (F y) N) -> depth (abs F) (ns N).
term1 : exp = abs ([v] v).
sz1 : depth term1 (ns (ns zero)) = depth/lam ([v] [k] k).
sz1'2 : depth (abs ([y] apply (abs ([q] q)) y)) (ns (ns two)) = depth/lam ([y] [k] sa (depth/lam ([q] [g] g)) k). 