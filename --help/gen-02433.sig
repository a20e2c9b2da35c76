peano : type.
o : peano.
succ : peano -> peano. k : peano = succ (succ (succ (succ o))).   %% comment
f : peano -> peano = [v] succ (succ v).
id : peano -> peano -> type.
refl : id N N.
e : id o o = refl.
pf : id o o = refl. pred : peano -> type. pp : pred o.
isd : pred o = pp.   %% comment
