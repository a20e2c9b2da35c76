num : type.
z : num.
ns : num -> num.
c : num = ns (ns (ns (ns z))).
two : num = ns (ns (ns z)).
one : num = ns (ns (ns (ns z))).
dbl : num -> num = [v] ns (ns v).
add : num -> num = [v : num] ns v.
pl : num -> num -> num -> type.
pl_z : pl z N1 N1.
pl_s : pl M N P -> pl (ns M) N (ns P).
pf : pl z (ns (ns z)) (ns (ns z)) = pl_z.
one+one : pl (add (ns (ns z))) (ns (ns z)) (dbl two) = pl_s (pl_s (pl_s pl_z)).
d : pl (dbl (ns z)) (add z) c = pl_s (pl_s (pl_s pl_z)).
dbl2 : num -> num -> type.
di : pl N N M -> dbl2 N M.
db : dbl2 z z = di pl_z.
same : num -> num -> type.
refl : same N N.
q : same (ns (ns (ns z))) two = refl.

e : same (dbl (ns (ns z))) (ns (ns (ns (ns z)))) = refl.
eq1 : same z z = refl.
is : num -> type.
pc : is two.
pq : is two = pc.
mark : num -> type.
tagged : {x : num} mark x.
chk : {m} mark m -> type.
hd : chk _ (tagged (add (ns z))).
