nat : type.
o : nat.
ns : nat -> nat.
c : nat = ns (ns (ns o)).
add : nat -> nat = [y] ns (ns y).
vec : nat -> type.
nil : vec o.
cons : {n : nat} {q : nat} vec n -> vec (ns n).
v : vec o = nil.

eql : {m : nat} vec m -> vec m -> type.
eql/refl : eql _ V V.
e : eql (ns (ns o)) (cons _ (ns o) (cons _ o nil)) (cons _ (ns o) (cons _ o nil)) = eql/refl.   %% comment
term : type.
abs : (term -> term) -> term.   %% comment
apply : term -> term -> term.
depth : term -> nat -> type. sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sz/l : ({y : term} depth y (ns o) -> depth (F y) N) -> depth (abs F) (ns N).
term1 : term = abs ([y] apply y y). sz1 : depth term1 (add (ns o)) = sz/l ([y] [h] sa h h).
