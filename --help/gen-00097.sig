peano : type.
z : peano.
suc : peano -> peano.
one : peano = suc (suc (suc (suc z))).
c : peano = one.
pl : peano -> peano -> peano -> type.
pz : pl z N N.
pl_s : pl M N P -> pl (suc M) N (suc P). one+one : pl (suc z) (suc (suc z)) (suc (suc (suc z))) = pl_s pz.
sum : pl (suc (suc (suc z))) (suc z) c = pl_s (pl_s (pl_s pz)). d : pl (suc z) (suc z) (suc (suc z)) = pl_s pz.
