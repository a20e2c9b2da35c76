peano : type.
z : peano. suc : peano -> peano.   %% comment
plus2 : peano -> peano = [v] suc v.
f : peano -> peano = [y] suc (suc (plus2 y)).
eq : peano -> peano -> type.
rf : eq N N.
e : eq (f (plus2 z)) (suc (suc (suc (suc z)))) = rf. q : eq (suc z) (suc z) = rf.
def : peano -> peano = [w] suc w.
