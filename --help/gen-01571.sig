num : type.
nz : num.
succ : num -> num.

v : num -> type.
vn : v nz.
cons : {m : num} {_ : num} v m -> v (succ m).
ys : v (succ (succ nz)) = cons _ (succ (succ nz)) vn.
cat : {i : num} {j : num} {p : num} v i -> v j -> v p -> type.
cat/n : cat _ _ _ vn V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons _ X V) W (cons _ X U).
cat1 : cat nz nz nz vn vn vn = cat/n.
same : {n : num} v n -> v n -> type.
eqv/r : same _ V V.
e : same (succ nz) (cons _ (succ (succ nz)) vn) (cons _ (succ (succ nz)) vn) = eqv/r.
grow : {n : num} v n -> v n = [n] [w] cons _ nz w.
pushed : v (succ (succ (succ nz))) = grow (succ (succ nz)) (cons _ nz (cons _ (succ nz) vn)).
seq : cotype. cons2 : num -> seq -> seq.   %% comment
evens : seq = cons2 nz (cons2 (succ nz) evens).

ones : seq = cons2 nz (cons2 (succ (succ nz)) ones).
pre : seq -> seq = [b] cons2 nz b.
hh : seq = pre hh.
term : unknownname.
abs : (term -> term) -> term. at : term -> term -> term.
depth : term -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
sl : ({y} depth y (succ nz) -> depth (F y) N) -> depth (abs F) (succ N).
term1 : term = abs ([y] y).
sz1 : depth term1 (succ (succ nz)) = sl ([y] [k] k).
