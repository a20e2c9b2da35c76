num : type.
nz : num.
s : num -> num.

list : num -> type.
vn : list nz. vc : {n : num} num -> list n -> list (s n).
w : list (s (s nz)) = vc _ nz (vc _ nz vn).
app : list M -> list N -> list P -> type. cat/n : app vn V V.

cat/c : app V W U -> app (vc _ X V) W (vc _ X U).
ap : app (vc _ (s (s nz)) (vc _ (s (s nz)) vn)) (vc _ (s nz) vn) (vc _ (s (s nz)) (vc _ (s (s nz)) (vc _ (s nz) vn))) = cat/c (cat/c cat/n).
same : {m : num} list m -> list m -> type.   %% comment
eqv/r : {n : num} {v} same n v v.
eq1 : same (s (s nz)) (vc (s nz) (s nz) (vc _ nz vn)) (vc (s nz) (s nz) (vc _ nz vn)) = eqv/r _ _.
mark : num -> type.
tagged : {x} mark x.
chk : {y} mark y -> type.
ok1 : chk _ (tagged nz).
hx : mark _.   %% comment
color : type.
ff : color -> color -> color.
g : color -> color -> num = [a] [a] nz.
