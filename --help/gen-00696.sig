nn : [x] type.

zero : nn.
suc : nn -> nn.
k : nn = suc (suc (suc (suc zero))). pl : nn -> nn -> nn -> type.
pz : pl zero N N.
pl_s : pl M N P' -> pl (suc M) N (suc P').
der : pl (suc zero) zero (suc zero) = pl_s pz.
sum : pl zero zero zero = pz.
sum2 : pl zero zero zero = pz.
vect : nn -> type.
nil : vect zero.
cons : nn -> vect N -> vect (suc N).
ys : vect zero = nil.
push : {n : nn} vect n -> vect (suc n) = [n] [v] cons zero v.
p1 : vect (suc zero) = push zero nil.
