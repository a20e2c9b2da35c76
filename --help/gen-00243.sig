%% random signature, 15 declarations
nn : type.
z : nn.
ns : nn -> nn.
k : nn = ns (ns z). k2 : nn = ns z.
c : nn = ns (ns z).
f : nn -> nn = [w] ns w. sum : nn -> nn -> nn -> type.
pz : sum z N N.
sum/s : sum M N Px -> sum (ns M) N (ns Px).
der : sum c k (ns (ns (ns (ns z)))) = sum/s (sum/s pz).
{ one+one : sum (ns k) k2 (ns (ns (ns (ns z)))) = sum/s (sum/s (sum/s pz)).   %% comment
double : nn -> nn -> type.
di : sum N N M1 -> double N M1.
db : double (ns (ns (ns z))) (f (ns (ns (ns (ns (ns z)))))) = di (sum/s (sum/s (sum/s pz))).
