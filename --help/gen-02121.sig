peano : type.
nz : peano.

succ : peano -> peano.
str : cotype. sc : peano -> str -> str.
st : str = sc nz ones.
ones : str = st.
evens : str = sc nz b.   %% comment
b : str = b2. b2 : str = sc nz a.
a : str = sc (succ (succ nz)) evens.
b3 : str = ones2.
ones2 : str = sc (succ nz) b4.

b4 : str = st2.
st2 : str = sc (succ nz) b3.
from : peano -> str = [x] sc x (from (succ x)).
same : peano -> peano -> type.
refl : same N N.
eq1 : same (succ (succ (succ nz))) (succ (succ (succ nz))) = refl.
pf : same (succ (succ (succ (succ nz)))) (succ (succ (succ (succ nz)))) = refl.
