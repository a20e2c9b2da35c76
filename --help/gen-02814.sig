%% random signature, 17 declarations
num : type.

zero : num.
suc : num -> num.
three : num = suc (suc (suc (suc zero))).
plus2 : num -> num = [y] suc y.
f : num -> num = [y] suc (suc y).
v : num -> type.
nil : v zero. cons : {m : num} num -> v m -> v (suc m).
ys : v (suc zero) = cons _ (suc (suc zero)) nil.
cat : {i : num} {j : num} {p : num} v i -> v j -> v p -> type.
an : cat _ _ _ nil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons _ X V) W (cons _ X U).

cat1 : cat zero zero zero nil nil nil = an.
colist : cotype.
scons : num -> colist -> colist.
a : colist = scons zero (scons zero a).
