%% random signature, 17 declarations
nn : type.

z : nn.
succ : nn -> nn.
str : cotype.
scons : nn -> str -> str.
ones : str = scons (succ (succ z)) ones.
evens : str = scons (succ z) evens.
tl : str -> str = [y] scons z y. loop : str = tl loop.
lab : nn -> type.
lbl : {x : nn} lab x.
holds : {unknownname} lab y -> type.
hd : holds _ (lbl (succ (succ (succ z)))). f : nn = succ (succ z).
g : nn -> nn -> nn = [a] [x] z.
g2 : nn -> nn = [y] succ z.
f2 : nn -> nn = [y] y.
