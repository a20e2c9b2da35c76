%% random signature, 18 declarations
nat : type.
o : nat.
ns : nat -> nat.
three : nat = ns (ns o).
two : nat = ns (ns three).
k : nat = ns three.
add : nat -> nat = [b] ns (ns (ns b)).
f : nat -> nat = [x] ns (ns x).
colist : cotype.
cons : nat -> colist -> colist.
evens : colist = ones.
ones : colist = cons (ns o) evens.
b : colist = cons three st.
st : colist = b.
zeros : colist = ones2.
ones2 : colist = cons o a.
a : colist = zeros.
from : nat -> colist = [x] cons x (from (ns x)).
