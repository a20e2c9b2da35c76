num : type.
z : num.   %% comment
suc : num -> num.
v : num -> type.
vn : v z.
vc : num -> v N -> v (suc N).
w : v (suc (suc (suc z))) = vc (suc z) (vc (suc z) (vc z vn)).
cat : {i : num} {j : num} {k : num} v i -> v j -> v k -> type.
cat/n : cat z N N vn V V. cat/c : cat M N P V W U -> cat (suc M) N (suc P) (vc X V) W (vc X U).
cat1 : cat _ _ _ (vc z vn) (vc z vn) (vc z (vc z vn)) = cat/c cat/n.
grow : {n : num} v n -> v (suc n) = [n] [y1] vc (suc z) y1.
gv : v (suc (suc (suc z))) = grow (suc (suc z)) (vc z (vc (suc z) vn)).
