peano : type.
z : peano.
suc : peano -> peano.
add : peano -> peano -> peano -> type.
add_z : add z N' N'.
add/s : add M N P' -> add (suc M) N (suc P').

d : add (suc (suc z)) (suc (suc (suc z))) (suc (suc (suc (suc (suc z))))) = add/s (add/s add_z).

d2 : add (suc z) (suc (suc (suc z))) (suc (suc (suc (suc z)))) = add/s add_z.   %% comment
double : peano -> peano -> type.
di : add N N M -> double N M.
d2'2 : double (suc (suc (suc z))) (suc (suc (suc (suc (suc (suc z)))))) = di (add/s (add/s (add/s add_z))).
colist : cotype.
sc : peano -> colist -> colist.
st : colist = sc (suc z) (sc z st). odds : colist = sc z (sc (suc (suc z)) odds).
up : peano -> colist = [m] sc m (up (suc m)).
pre : colist -> colist = [a] sc z a.
loop : colist = pre loop.
inf : peano = suc inf.   %% comment
