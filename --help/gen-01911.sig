nat : type.
zero : nat. ns : nat -> nat.
three : nat = zero.
k : nat = ns (ns (ns (ns three))).

dbl : nat -> nat = [v] ns v.
plus2 : nat -> nat = [y] ns (ns (ns y)).
seq : cotype.
cons : nat -> seq -> seq.
st : seq = a.
a : seq = cons (ns (ns three)) st.
zeros : seq = evens.
evens : seq = cons (ns (ns zero)) odds.
odds : seq = cons (dbl three) zeros.
pre : seq -> seq = [y] cons zero y.
loop : seq = pre loop.
id : nat -> nat -> type.
id/refl : id N N.
q : id (ns (ns zero)) (ns (ns three)) = id/refl.
eq1 : id (plus2 zero) (ns (ns (ns zero))) = id/refl.
q2 : id (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = id/refl. pred : nat -> type.
isc : pred (ns (ns (ns zero))).
isd : pred (ns (ns (ns zero))) = isc.

