%% random signature, 18 declarations
nn : type.
o : nn.
s : nn -> nn.
one : nn = s (s (s (s o))).
m : nn = s (s (s (s o))).
sum : nn -> nn -> nn -> type. sum_z : sum o N N.
sum_s : sum M N P -> sum (s M) N (s P).
one+one : sum o (s (s (s o))) (s (s (s o))) = sum_z.
one+one2 : sum (s o) o (s o) = sum_s sum_z.
der : sum (s (s o)) o (s (s o)) = sum_s (sum_s sum_z).
double : nn -> nn -> type.

di : sum N N M -> double N M. dd : double o o = di sum_z.
mark : nn -> type. mk : {n : nn} mark n.
holds : {y} mark y -> type.
hd : holds _ (mk (s (s (s o)))).
