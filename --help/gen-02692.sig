nn : type.
o : nn.
s : nn -> nn.
add : nn -> nn = [x] s (s (s x)).
add2 : nn -> nn = [w] s w.
sum : nn -> nn -> nn -> type.
sum/z : sum o N N.
ps : sum M N P -> sum (s M) N (s P).
pf : sum (s (s (s o))) o (s (s o)) = ps (ps (ps sum/z)).
sum2 : sum (s (s (s o))) o (s (s (s o))) = ps (ps (ps sum/z)).
pf2 : sum (s (s o)) (s (s (s o))) (s (s (s (s (s o))))) = ps (ps sum/z).
double : nn -> nn -> type.
twice/i : sum N N M -> double N M.
dd : double (s o) (s (s o)) = twice/i (ps sum/z).
str : cotype.
scons : nn -> str -> str.
odds : str = scons o (scons o odds).
b : str = scons (s o) b2.
b2 : str = scons o (scons (s (s o)) b3).
b3 : str = scons o odds2.
odds2 : str = scons (s o) (scons o b).
evens : str = scons (s o) ones.
ones : str = scons (s o) evens2.
evens2 : str = scons (s (s o)) evens.
from : nn -> str = [m] scons m (from (s m)). 