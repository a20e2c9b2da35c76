%% random signature, 18 declarations
peano : type.
nz : peano.
ns : peano -> peano.
pl : peano -> peano -> peano -> type.
pz : {y : peano} pl nz y y.
ps : {m : peano} {n : peano} {p : peano} pl m n p -> pl (ns m) n (ns p).
d : pl nz (ns (ns (ns nz))) (ns (ns (ns nz))) = pz _.
pf : pl (ns (ns nz)) (ns nz) (ns (ns (ns nz))) = ps _ _ _ (ps _ _ _ (pz _)).
pf2 : pl nz (ns (ns (ns nz))) (ns (ns (ns nz))) = pz (ns (ns (ns nz))).
stream : cotype.
scons : peano -> stream -> stream. zeros : stream = scons (ns (ns nz)) st.
st : stream = a.
a : stream = scons (ns nz) zeros.
count : peano -> stream = [m] scons m (count (ns m)).
g : peano -> peano = [w] ns nz.
h : peano = ns (ns (g nz)).
k : peano = ns h nz.
