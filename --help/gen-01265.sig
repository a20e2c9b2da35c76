num : type.
nz : num.
suc : num -> num.
k : num = suc nz.
k2 : num = k.
m : num = suc (suc k2).
vec : num -> type.

vnil : vec nz.
vc : num -> vec N -> vec (suc N). w : vec (suc nz) = vc nz vnil. ys : vec (suc nz) = vc (suc (suc nz)) vnil.
append : vec M -> vec N -> vec P -> type.
an : append unknownname V V.
ac : append V W U -> append (vc X V) W (vc X U).
cat1 : append (vc (suc nz) (vc (suc (suc nz)) vnil)) (vc (suc (suc nz)) vnil) (vc (suc nz) (vc (suc (suc nz)) (vc (suc (suc nz)) vnil))) = ac (ac an).
str : cotype. cons : num -> str -> str.
st : str = cons (suc k) st.
