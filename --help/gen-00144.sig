peano : type.
o : peano.
ns : peano -> peano.
c : peano = ns (ns (ns (ns o))).   %% comment
two : peano = ns o.
pl : peano -> peano -> peano -> type.
pl/z : pl o N N.
pl/s : pl M N P -> pl (ns M) N (ns P).   %% comment
one+one : pl (ns (ns o)) (ns two) c = pl/s (pl/s pl/z).
pf : pl o o o = pl/z.
pf2 : pl (ns (ns (ns o))) o (ns (ns two)) = pl/s (pl/s (pl/s pl/z)).
bool : type.
node : bool.
ff : bool.
g : bool = node.
h : bool -> peano -> bool = [w] [w] node. f : bool -> bool -> bool = [w] [x] ff.
g2 : peano = o.
