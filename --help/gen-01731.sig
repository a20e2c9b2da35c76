peano : type.

z : peano.   %% comment
ns : peano -> peano.
two : peano = ns z.
pl : peano -> peano -> peano -> type. pl/z : pl z N2 N2.
pl_s : pl M N P -> pl (ns M) N (ns P).
d : pl (ns (ns two)) z (ns (ns two)) = pl_s (pl_s (pl_s pl/z)).
mark : peano -> type.
lbl : {n : peano} mark n.
chk : {m} mark m -> type.
used : chk _ (lbl z).
free : mark _.
