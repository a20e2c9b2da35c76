%% random signature, 28 declarations
peano : type.
nz : peano.
ns : peano -> peano.
colist : cotype.
scons : peano -> colist -> colist. odds : colist = a.

a : colist = scons (ns nz) odds.
a2 : colist = scons (ns nz) zeros.
zeros : colist = scons (ns (ns nz)) a2.
up : peano -> colist = [m] scons m (up (ns m)).
all : colist = up nz.
bad : peano = ns bad.
tag : peano -> type.
mk : {x} tag x.
chk : {y} tag y -> type.
used : chk _ (mk (ns (ns nz))).
hx : tag _.

color : type.
node : color -> color.
tt : color -> color. tt2 : color -> peano -> color.
color2 : type.
leaf : color2.
tt3 : color -> color2.
def : peano -> peano = [w] w.
f : color2 -> color2 = [x] leaf.   %% comment
k : color2 -> color2 -> peano = [y] [x] ns nz.
node : color -> color. 