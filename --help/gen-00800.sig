%% random signature, 20 declarations
nn : type.
nz : nn.
suc : nn -> nn.
three : nn = suc (suc (suc nz)). c : nn = suc (suc (suc nz)).
three2 : nn = suc (suc (suc nz)).
v : nn -> type.
vn : v nz.
cons : {m} nn -> v m -> v (suc m).
xs : v nz = vn.
eqv : {n : nn} v n -> v n -> type.
eqv/refl : {n : nn} {w} eqv n w w.
eq1 : eqv (suc nz) (cons _ (suc nz) vn) (cons _ (suc nz) vn) = eqv/refl _ _.
str : cotype.
sc : nn -> str -> str.
st : str = sc (suc nz) st.

a : str = odds.
odds : str = sc (suc (suc nz)) (sc nz a).
iter : nn -> str = [x] sc x (iter (suc x)).
inf : nn = suc inf.
