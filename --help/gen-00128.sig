nn : type.

z : nn.
ns : nn -> nn.
three : nn = ns (ns (ns z)).
k : nn = ns three. k2 : nn = k.
plus2 : nn -> nn = [w] ns (ns w).

plus : nn -> nn -> nn -> type.
plus_z : plus z N N. ps : plus M N P -> plus (ns M) N (ns P).   %% comment
der : plus (ns (ns z)) three (ns (ns (ns (ns (ns z))))) = ps (ps plus_z).
dbl : nn -> nn -> type. twice/i : plus N N M -> dbl N M.
db : dbl three (ns (ns (ns (ns (ns (ns z)))))) = twice/i (ps (ps (ps plus_z))).
lab : nn -> type.
lbl : {n} lab n.
chk : {m} lab m -> type.
hd : chk _ (lbl (ns (ns z))).

