peano : type.
o : peano.
s : peano -> peano.
m : peano = s (s (s o)).
k : peano = m.
list : peano -> type.

vn : list o.
vcons : {n : peano} peano -> list n -> list (s n).
ys : list (s o) = vcons _ (s (s o)) vn.   %% comment
w : list (s o) = vcons _ (s (s o)) vn.
cat : {i : peano} {n : peano} {p : peano} list i -> list n -> list p -> type. an : cat _ _ _ vn V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vcons _ X V) W (vcons _ X U). cat1 : cat _ _ _ (vcons _ (s o) (vcons _ (s o) vn)) vn (vcons _ (s o) (vcons _ (s o) vn)) = ac (ac an).
same : {n : peano} list n -> list n -> type.
same/refl : {n : peano} {v} same n v v.
ev : same _ (vcons _ o (vcons o (s o) vn)) (vcons (s o) (s (s o)) (vcons _ o vn)) = same/refl _ _.
seq : cotype.

cons : peano -> seq -> seq. a : seq = cons (s o) zeros.
zeros : seq = cons o a.
odds : seq = cons (s (s o)) zeros2.
zeros2 : seq = odds.
