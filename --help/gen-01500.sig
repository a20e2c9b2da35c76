num : type.
o : num.
suc : num -> num.
list : num -> type.   %% comment
vn : list o.
vcons : num -> list N2 -> list (suc N2).
xs : list (suc o) = vn.
eqv : {n : num} list n -> list n -> type.
eqv/refl : eqv _ V V. eq1 : eqv o vn vn = eqv/refl.
str : cotype.
sc : num -> str -> str.
st : str = evens.
evens : str = sc o (sc o st).
