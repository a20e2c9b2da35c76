%% random signature, 19 declarations
peano : type.
zero : peano.
ns : peano -> peano.
list : peano -> type.
vn : list zero.
vcons : peano -> list N -> list (ns N). pair : list (ns (ns (ns zero))) = vcons (ns (ns zero)) (vcons zero (vcons (ns (ns zero)) vn)).
cat : {i : peano} {n : peano} {p : peano} list i -> list n -> list p -> type.
cat/nil : cat _ _ _ vn V V.

cat/c : cat _ _ _ V W U -> cat _ _ _ (vcons X V) W (vcons X U).
cat1 : cat (ns (ns zero)) zero (ns (ns zero)) (vcons zero (vcons (ns zero) vn)) vn (vcons zero (vcons (ns zero) vn)) = cat/c (cat/c cat/nil).

same : {m : peano} list m -> list m -> type.
same/refl : same _ V V.
e : same _ vn vn = same/refl.
push : {m : peano} list m -> list m = [m] [v] vcons zero v.
p1 : list (ns zero) = push zero vn.   %% comment
same2 : peano -> peano -> type. same2/refl : same2 N N.
e2 : same2 (ns (ns (ns zero))) (ns (ns (ns zero))) = same2/refl.
