peano : type.
o : peano. s : peano -> peano.
pl : peano -> peano -> peano -> type. pz : pl o N' N'.
pl_s : pl M N P -> pl (s M) N (s P).
pf : pl (s (s (s o))) o (s (s (s o))) = pl_s (pl_s (pl_s pz)).

pf2 : pl (s o) (s (s (s o))) (s (s (s (s o)))) = pl_s pz.
twice : peano -> peano -> type.
twice/i : pl N N M -> twice N M.
d2 : twice (s o) (s (s o)) = twice/i (pl_s pz).
