nn : type.

nz : nn.
ns : nn -> nn.
colist : cotype.
scons : nn -> colist -> colist.
b : colist = s(cons (ns (ns nz)) b.

st : colist = scons (ns (ns nz)) st.
up : nn -> colist = [m] scons m (up (ns m)).
pre : colist -> colist = [y] scons nz y.
h : colist = pre h.
def : nn -> nn = [w] nz.
f : nn = def nz.
