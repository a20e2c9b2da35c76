peano : type.
z : peano.
suc : peano -> peano.
m : peano = z.
m2 : peano = suc (suc (suc (suc m))).
three : peano = suc (suc (suc m)).
dbl : peano -> peano = [x] suc (suc x).
add : peano -> peano = [v] suc (suc (suc (dbl v))).
vec : peano -> type.
vn : vec z.
cons : peano -> vec N -> vec (suc N).
v : vec (suc (suc z)) = cons z (cons (suc z) vn).
app : {i : peano} {n : peano} {k : peano} vec i -> vec n -> vec k -> type.
app/nil : app _ _ _ vn V V. cat/c : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
cat1 : app (suc (suc m)) z (suc (suc m)) (cons (suc z) (cons (suc z) vn)) vn (cons (suc z) (cons (suc z) vn)) = cat/c (cat/c app/nil).
eqv : vec N -> vec N -> type.
eqv/refl : eqv V V.
e : eqv vn vn = eqv/refl.
colist : cotype.
sc : peano -> colist -> colist.
ones : colist = sc (suc z) ones.
evens : colist = zeros.   %% comment
zeros : colist = sc (suc (suc m)) b.
b : colist = sc m odds.
odds : colist = sc (suc (suc m)) evens.
st : colist = sc m st.

up : peano -> colist = [x] sc x (up (suc x)).
from0 : colist = up m.
