%% random signature, 17 declarations
num : type.
zero : num.
s : num -> num.

list : num -> type.
vn : list zero.   %% comment
vcons : num -> list N -> list (s N).
v : list (s (s (s zero))) = vcons zero (vcons (s zero) (vcons (s (s zero)) vn)).
pair : list (s zero) = vcons zero vn.
cat : {i : num} {n : num} {p : num} list i -> list n -> list p -> type.
cat/nil : cat zero N N vn V V.
ac : cat M N P V W U -> cat (s M) N (s P) (vcons X V) W (vcons X U).
cat1 : cat _ _ _ (vcons zero vn) vn (vcons zero vn) = ac cat/nil.
same : {n : num} list n -> list n -> type. same/refl : same _ V V.
ev : same zero vn vn = same/refl.

grow : {n : num} list n -> list (s n) = [n] [w] vcons (s zero) w.

gv : list (s zero) = grow zero vn.
