nn : type.
o : nn.
ns : nn -> nn.

three : nn = ns (ns o).
two : nn = ns (ns o).
c : nn = ns (ns o).   %% comment
dbl : nn -> nn = [v] ns v.
f : nn -> nn = [y] ns (ns (dbl y)).
pl : nn -> nn -> nn -> type.
pl_z : pl o N N.
pl_s : pl M2 N P -> pl (ns M2) N (ns P).
der : pl (f o) o (ns c) = pl_s (pl_s (pl_s pl_z)).

one+one : pl (ns o) (ns o) (ns (ns o)) = pl_s pl_z.
d : pl (ns (ns o)) (dbl o) (ns (ns (ns o))) = pl_s (pl_s pl_z).
