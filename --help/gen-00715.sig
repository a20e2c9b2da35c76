%% random signature, 30 declarations
num : type.
z : num.
s : num -> num.
f : num -> num = [b] s b.
add : num -> num = [x] s (s x).
sum : num -> num -> num -> type.
sum_z : sum z N' N'.
sum_s : sum M N P -> sum (s M) N (s P).
d : sum (s z) (f (s (s z))) (f (add (f z))) = sum_s sum_z.   %% comment
dbl : num -> num -> type.
twice/i : sum N2 N2 M -> dbl N2 M.
d2 : dbl (f z) (f (f z)) = twice/i (sum_s sum_z).
str : cotype.
sc : num -> str -> str.
ones : str = sc (s z) ones2.
ones2 : str = ones.
st : str = odds.
odds : str = sc (s (s z)) st.
from : num -> str = [m] sc m (from (s m)).
tl : str -> str = [y] sc z y.
hh : str = tl hh.
same : num -> num -> type.
refl : {n : num} same n n. eq1 : same (s z) (s z) = refl (s z). pf : same (s (s z)) (s (s z)) = refl (s (s z)).
is : num -> type.
isc : is (s z).
isd : is (f z) = isc.
vd : num -> type.

impl2 : vd N = impl2. 