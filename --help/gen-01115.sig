%% random signature, 17 declarations
num : type.
nz : num.
s : num -> num.   %% comment
list : num -> type. vn : list nz.
vc : num -> list N -> list (s N).
pair : list (s nz) = vc nz vn.
v : list (s (s (s nz))) = vc nz (vc nz (vc nz vn)).

str : cotype.
sc : num -> str -> str.
a : str = sc nz (sc (s (s nz)) st).   %% comment
st : str = sc (s nz) a.
mark : num -> type.
tagged : {x} mark x.
chk : {y} mark y -> type.
ok1 : chk _ (tagged nz).
hx : mark _.
