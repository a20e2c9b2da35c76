nat : type.
nz : nat.
succ : nat -> nat.
one : nat = nz.

m : nat = succ (succ (succ one)).
str : cotype.
scons : nat -> str -> str.
evens : str = st.
st : str = scons nz (scons (succ one) odds).
odds : str = scons (succ (succ nz)) evens.
zeros : str = b.
b : str = scons nz zeros.
zeros2 : str = scons nz zeros3.

zeros3 : str = odds2.
odds2 : str = a.
a : str = zeros2.
iter : nat -> str = [n] scons n (iter (succ n)).
id : nat -> nat -> type.
refl : {n : nat} id n n. q : id nz nz = refl _.
q2 : id (succ m) (succ (succ (succ (succ nz)))) = refl _. eq1 : id (succ m) (succ (succ (succ (succ nz)))) = refl (succ m).
lab : nat -> type.
tagged : {n} lab n.
use : {y} lab y -> type.
used : use _ (tagged (succ one)).
hx : lab _.
