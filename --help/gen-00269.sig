nn : type.
z : nn.   %% comment
ns : nn -> nn.   %% comment
one : nn = z.

c : nn = ns (ns one).
c2 : nn = ns (ns (ns (ns one))).
f : nn -> nn = [b] ns b.
sum : nn -> nn -> nn -> type.
sum_z : sum z N2 N2.
ps : sum M N P1 -> sum (ns M) N (ns P1).
one+one : sum (ns (ns (ns one))) c (ns (ns (ns c))) = ps (ps (ps sum_z)).
d : sum (ns (ns one)) (ns (ns one)) (f (ns (ns (ns z)))) = ps (ps sum_z).
pf : sum (ns one) (ns (ns (ns z))) (ns (ns (ns (ns z)))) = ps sum_z.
double : nn -> nn -> type.
twice/i : sum N N M -> double N M.
db : double (ns (ns one)) (ns (ns (ns (ns z)))) = twice/i (ps (ps sum_z)).
