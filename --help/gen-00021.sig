nn : type.
z : nn.
ns : nn -> nn.
str : cotype.
cons : nn -> str -> str.

evens : str = cons (ns z) evens2.

evens2 : str = cons z odds.
odds : str = cons z (cons z odds2).

odds2 : str = cons z (cons (ns (ns z)) evens). st : str = zeros.
zeros : str = cons z evens3.
evens3 : str = cons (ns z) st.
up : nn -> str = [m] cons m (up (ns m)).
eq : nn -> nn -> type.
eq/refl : {n : nn} eq n n.
q : eq (ns (ns (ns (ns z)))) (ns (ns (ns (ns z)))) = eq/refl (ns (ns (ns (ns z)))).
kk : nn -> type -> type.
