nn : type.
z : nn. ns : nn -> nn.
plus2 : nn -> nn = [a] ns a.
sum : nn -> nn -> nn -> type.
pz : sum z N N.
sum/s : sum M N P1 -> sum (ns M) N (ns P1).
sum2 : sum z (plus2 (ns (ns z))) (plus2 (ns (ns z))) = pz.
dbl : nn -> nn -> type. di : sum N N M1 -> dbl N M1.
dd : dbl z z = di pz.
