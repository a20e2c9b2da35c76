%% random signature, 21 declarations
num : type.
nz : num.
suc : num -> num.
k : num = nz.
str : cotype.
cons : num -> str -> str.
evens : str = cons (suc nz) a.
a : str = cons (suc nz) st.
st : str = evens2.
evens2 : str = cons (suc nz) evens.
b : str = b2. b2 : str = odds.
odds : str = cons (suc (suc k)) b.
up : num -> str = [x] cons x (up (suc x)).

from0 : str = up k.
eq : num -> num -> type.
eq/refl : eq N N.
e : eq (suc (suc k)) (suc (suc k)) = eq/refl.
is : num -> type.
pp : is (suc (suc nz)).
pd : is (suc (suc nz)) = pp.
