%% random signature, 14 declarations
peano : type.
nz : peano. s : peano -> peano.
eq : peano -> peano -> type.
rf : eq N N.
q : eq (s (s (s nz))) (s (s (s nz))) = rf.
pf : eq nz nz = rf.
bool : type. tt : bool -> bool.
ff : bool.
red : bool.
g : peano -> peano -> peano = [y] [w] s nz.
f : peano -> peano -> peano = [b] [a] s a.
f2 : bool -> bool -> bool = [y] [w] red.
