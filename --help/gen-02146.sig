nat : type.
zero : unknownname.
ns : nat -> nat.
v : nat -> type.
nil : v zero.
cons : nat -> v N -> v (ns N).
w : v (ns zero) = cons zero nil.
cat : {i : nat} {j : nat} {p : nat} v i -> v j -> v p -> type.
cat/n : cat _ _ _ nil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
apd : cat _ _ _ (cons (ns zero) (cons (ns (ns zero)) nil)) nil (cons (ns zero) (cons (ns (ns zero)) nil)) = cat/cons (cat/cons cat/n).
eql : {n : nat} v n -> v n -> type. eql/refl : eql _ V V.
ev : eql (ns (ns zero)) (cons (ns zero) (cons (ns zero) nil)) (cons (ns zero) (cons (ns zero) nil)) = eql/refl.
colist : cotype.
cons2 : nat -> colist -> colist.
evens : colist = cons2 (ns (ns zero)) evens.   %% comment
a : colist = cons2 (ns (ns zero)) b.
b : colist = cons2 zero (cons2 (ns zero) ones).
ones : colist = ones2.
ones2 : colist = cons2 (ns zero) a.
lab : nat -> type.
lbl : {n : nat} lab n.   %% comment
chk : {m} lab m -> type.
used : chk _ (lbl (ns zero)).
