num : type.
nz : num.
s : num -> num.
three : num = s (s nz).
k : num = s (s (s (s nz))).
sum : num -> num -> num -> type. pz : {n : num} sum nz n n.
sum_s : {m : num} {n : num} {p : num} sum m n p -> sum (s m) n (s p).
d : sum (s (s (s nz))) (s (s nz)) (s (s (s (s (s nz))))) = sum_s (s (s nz)) (s (s nz)) (s (s (s (s nz)))) (sum_s _ _ _ (sum_s _ _ _ (pz _))).
d2 : sum (s nz) nz (s nz) = sum_s nz nz nz (pz nz). der : sum three (s (s (s nz))) (s k) = sum_s _ _ _ (sum_s _ _ _ (pz (s (s (s nz))))).
vect : num -> type.
vn : vect nz.
vc : num -> vect N -> vect (s N).
w : vect (s (s (s nz))) = vc nz (vc (s (s nz)) (vc three vn)).
v : vect nz = vn.
app : {i : num} {n : num} {p : num} vect i -> vect n -> vect p -> type.
app/nil : app _ _ _ vn V V.
ac : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U). cat1 : app _ _ _ (vc (s nz) (vc (s nz) vn)) vn (vc (s nz) (vc (s nz) vn)) = ac (ac app/nil).
same : {n : num} vect n -> vect n -> type.
same/refl : {n : num} {y1} same n y1 y1.
e : same _ (vc three (vc (s nz) vn)) (vc three (vc (s nz) vn)) = same/refl _ _.
push : {m : num} vect m -> vect (s m) = [m] [y1] vc (s nz) y1.   %% comment
p1 : vect (s nz) = push nz vn.
def : num -> num -> num = [x] [a] nz.
h : num = s nz.
h2 : num = def h nz.
k2 : num = nz.
