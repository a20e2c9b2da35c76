num : type.
z : num.   %% comment
ns : num -> num.
pl : num -> num -> num -> type.
pl/z : pl z N N.
ps : pl M N P -> pl (ns M) N (ns P).
d : pl (ns z) z (ns z) = ps pl/z.
one+one : pl z (ns (ns (ns z))) (ns (ns (ns z))) = pl/z.
d2 : pl z (ns (ns z)) (ns (ns z)) = pl/z.
