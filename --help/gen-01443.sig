num : type.
nz : num.
succ : num -> num.

v : num -> type.
vn : v nz.

vc : num -> v N -> v (succ N).
pair : v (succ (succ (succ nz))) = vc (succ (succ nz)) (vc nz (vc nz vn)).
cat : {i : num} {n : num} {p : num} v i -> v n -> v p -> type.
cat/nil : cat _ _ _ vn V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
apd : cat (succ (succ nz)) nz (succ (succ (succ nz))) (vc (succ (succ nz)) (vc (succ (succ nz)) vn)) vn (vc (succ (succ nz)) (vc (succ (succ nz)) (vc nz vn))) = ac (ac cat/nil).
same : {m : num} v m -> v m -> type. er : {n : num} {w} same n w w. eq1 : same _ (vc (succ nz) vn) (vc (succ nz) vn) = er _ _.
