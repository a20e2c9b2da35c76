peano : type.
o : peano. s : peano -> peano.
three : peano = s (s (s (s o))).
k : peano = s (s (s (s o))).
add : peano -> peano = [a] s a.
pl : peano -> peano -> peano -> type.
pz : pl o N N.
pl_s : pl M N P -> pl (s M) N (s P).
sum : pl (s (s o)) (s (s (s o))) (s k) = pl_s (pl_s pz).
pf : pl (s o) (add o) (add (s o)) = pl_s pz.
