peano : type. zero : peano.
ns : peano -> peano.
two : peano = ns (ns (ns (ns zero))).

dbl : peano -> peano = [v] ns (ns (ns v)).
sum : peano -> peano -> peano -> type.
sum/z : sum zero N1 N1.
ps : sum M N P -> sum (ns M) N (ns P).
pf : sum (ns zero) (ns (ns zero)) (dbl zero) = ps sum/z. der : sum (ns zero) (ns (ns zero)) (ns (ns (ns zero))) = ps sum/z.
v : peano -> type.
nil : v zero.
vc : peano -> v N -> v (ns N).
xs : v zero = nil.
append : {m : peano} {j : peano} {k : peano} v m -> v j -> v k -> type.
append/nil : append zero N N nil V V.
append/cons : append M N P V W U -> append (ns M) N (ns P) (vc X V) W (vc X U).
ap : append _ _ _ nil nil nil = append/nil.
grow : {n : peano} v n -> v (ns n) = [n] [w] vc (ns zero) w.
p1 : v (ns zero) = grow zero nil.
str : cotype.
cons : peano -> str -> str.
st : str = cons zero evens.
evens : str = st.
ones : str = cons (ns zero) ones.
up : peano -> str = [m] cons m (up (ns m)).
