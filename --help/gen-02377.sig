nat : type.
o : nat.

s : nat -> nat.
v : nat -> type.
vn : v o.
cons : nat -> v N -> v (s N).
xs : v (s (s (s o))) = cons o (cons (s (s o)) (cons (s o) vn)).
pair : v (s o) = cons (s o) vn.
app : {m : nat} {j : nat} {k : nat} v m -> v j -> v k -> type.
cat/n : app _ _ _ vn V V.
ac : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
apd : app _ _ _ (cons (s (s o)) vn) vn (cons (s (s o)) vn) = ac cat/n.
eql : v N -> v N -> type.
er : {n : nat} {w} eql w w.
e : eql (cons o vn) (cons o vn) = er _ _.
