nn : type.
z : nn.
ns : nn -> nn.
two : nn = ns (ns z).
c : nn = ns two.
inc : nn -> nn = [y] ns (ns y).
sum : nn -> nn -> nn -> type. sum_z : sum z N N.
sum/s : sum M N P2 -> sum (ns M) N (ns P2).
d : sum c (ns (ns (ns z))) (inc (ns (ns two))) = sum/s (sum/s (sum/s sum_z)).
dbl : nn -> nn -> type.

twice/i : sum N2 N2 M -> dbl N2 M.
dd : dbl (ns z) two = twice/i (sum/s sum_z).
v : nn -> type.
nil : v z.
vc : nn -> v N -> v (ns N).
v2 : v (inc z) = vc (ns z) (vc z nil).
pair : v (ns (ns (ns z))) = vc two (vc (ns z) (vc (ns (ns z)) nil)).
append : v M -> v N -> v P' -> type.
an : append nil V V.
cat/c : append V W U -> append (vc X V) W (vc X U).
cat1 : append nil nil nil = an.
pad : {m : nn} v m -> v (ns m) = [m] [w] vc z w.
p1 : v (ns z) = pad z nil.
mark : nn -> type.
tagged : {x} mark x.
holds : {y} mark y -> type.
used : holds _ (tagged two). 