peano : type.
z : peano.
suc : peano -> peano.

c : peano = suc z.
k : peano = z. one : peano = suc (suc c).
inc : peano -> peano = [x] suc (suc (suc x)).
inc2 : peano -> peano = [v] suc (inc v).
same : peano -> peano -> type.

rf : {m : peano} same m m.
e : same (suc (suc (suc (suc z)))) (suc (suc (suc (suc (suc (suc z)))))) = rf _.
pf : same (suc (suc (suc z))) (suc (suc (suc z))) = rf _.
