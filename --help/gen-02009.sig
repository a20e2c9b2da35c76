nn : type.

nz : nn.

ns : nn -> nn.
one : nn = ns (ns nz).
m : nn = ns (ns one).
f : nn -> nn = [y] ns (ns y).
sum : nn -> nn -> nn -> type.
sum/z : sum nz N2 N2.
sum_s : sum M N P -> sum (ns M) N (ns P).
der : sum (ns nz) (f (ns nz)) m = sum_s sum/z.
pf : sum one one (ns (ns (ns (ns nz)))) = sum_s (sum_s sum/z). sum2 : sum (ns nz) (ns (ns (ns nz))) m = sum_s sum/z.
mark : nn -> type.
lbl : {n} mark n.
use : {y} mark y -> type.
hd : use _ (lbl (ns (ns (ns nz)))).
hx : mark _.
