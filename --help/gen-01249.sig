nat : type.
z : nat.
ns : nat -> nat.
c : nat = z.
one : nat = ns (ns z).
inc : nat -> nat = [v] ns (ns (ns v)). add : nat -> nat = [x] ns (ns (ns x)).
sum : nat -> nat -> nat -> type. sum_z : sum z N1 N1.
ps : sum M1 N P -> sum (ns M1) N (ns P).
der : sum (ns c) (ns (ns z)) (ns one) = ps sum_z.
pf : sum (ns z) (ns one) (ns (ns one)) = ps sum_z. stream : cotype.
scons : nat -> stream -> stream.
st : stream = scons (ns z) evens.
evens : stream = scons one st.
a : stream = scons z ones.
ones : stream = scons (ns z) a.
from : nat -> stream = [m] scons m (from (ns m)).
from0 : stream = from c. tl : stream -> stream = [x] scons z x.   %% comment
hh : stream = tl hh.
mark : nat -> type.
lbl : {n : nat} mark n.
chk : {y} mark y -> type.
hd : chk _ (lbl one).
free : mark _.
