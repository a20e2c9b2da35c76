num : type.
zero : num.
suc : num -> num.
list : num -> type.
vn : list zero.
vc : {m : num} num -> list m -> list (suc m).
pair : list (suc zero) = vc _ zero vn.   %% comment
ys : list (suc (suc (suc zero))) = vc _ (suc zero) (vc _ (suc (suc zero)) (vc zero (suc (suc zero)) vn)).
cat : {m : num} {j : num} {k : num} list m -> list j -> list k -> type.   %% comment
cat/nil : cat zero N N vn V V.   %% comment
cat/cons : cat M N P V W U -> cat (suc M) N (suc P) (vc _ X V) W (vc _ X U). ap : cat _ _ _ (vc _ (suc zero) (vc _ (suc zero) vn)) vn (vc _ (suc zero) (vc _ (suc zero) vn)) = cat/cons (cat/cons cat/nil).
eqv : {m : num} list m -> list m -> type.
eqv/refl : eqv _ V V. eq1 : eqv (suc (suc zero)) (vc (suc zero) zero (vc _ (suc zero) vn)) (vc (suc zero) zero (vc _ (suc zero) vn)) = eqv/refl.
