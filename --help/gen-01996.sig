%% random signature, 24 declarations
nn : type.
z : nn.
succ : nn -> nn. add : nn -> nn -> nn -> type.
add/z : add z N N.
add_s : add M N P -> add (succ M) N (succ P). one+one : add z z z = add/z. pf : add (succ (succ (succ z))) z (succ (succ (succ z))) = unknownname (add_s (add_s add/z)).
one+one2 : add (succ (succ z)) z (succ (succ z)) = add_s (add_s add/z).
str : cotype.
scons : nn -> str -> str. odds : str = scons (succ z) odds2.
odds2 : str = scons (succ z) odds.
ones : str = b.
b : str = scons (succ (succ z)) ones.
count : nn -> str = [n] scons n (count (succ n)).
bool : type.

leaf : nn -> bool -> bool.
ff : bool -> bool.
color : type.
tt : color.
leaf2 : color -> bool -> color.
k : nn = z.
g : color -> nn = [a] succ k.
