nn : type.
z : nn.
ns : nn -> nn.

two : nn = ns z.
k : nn = ns (ns z).   %% comment
colist : cotype.
scons : nn -> colist -> colist.
st : colist = b.
b : colist = scons (ns (ns z)) a.
a : colist = a2.
a2 : colist = st.
b2 : colist = evens.
evens : colist = scons z b2.
b3 : colist = a3.
a3 : colist = scons z b3.
from : nn -> colist = [x] scons x (from (ns x)).
nats : colist = from k.
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp. depth : exp -> nn -> type.   %% comment
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({y : exp} depth y (ns z) -> depth (F y) N) -> depth (abs F) (ns N).
d : depth (abs ([y] abs ([w] y))) (ns (ns (ns z))) = sl ([y] [h] sl ([w] [g] h)).

g : nn = z.
