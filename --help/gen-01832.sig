peano : type. nz : peano.
ns : peano -> peano.
m : peano = nz.   %% comment
dbl : peano -> peano = [y] ns (ns (ns y)).
f : peano -> peano = [x] ns (ns (ns x)).
list : peano -> type.

vn : list nz. vcons : {n : peano} peano -> list n -> list (ns n).
ys : list (ns nz) = vcons nz (ns m) vn.
push : {n : peano} list n -> list (ns n) = [n] [v] vcons _ m v.
pushed : list (ns nz) = push nz vn.
stream : cotype.
cons : peano -> stream -> stream.
zeros : stream = cons (ns (ns nz)) st.
st : stream = zeros.
evens : stream = cons (ns (ns nz)) st2.
st2 : stream = a.   %% comment
a : stream = evens.
a2 : stream = evens2. evens2 : stream = cons (ns m) a2.
g : peano -> peano -> peano = [b] [b] ns (ns (ns (ns b))) nz.
g2 : peano -> peano = [b] g b b.
g3 : peano = nz.
g4 : peano = ns (g2 nz) nz.
