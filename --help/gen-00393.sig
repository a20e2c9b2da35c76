num : type.
o : num.
succ : num -> num.
two : num = succ (succ o).
one : num = succ (succ two).
pl : num -> num -> num -> type.
pz : pl o N N.
pl_s : pl M N P -> pl (succ M) N (succ P).
pf : pl (succ (succ o)) two (succ (succ two)) = pl_s (pl_s pz). one+one : pl (succ (succ (succ o))) o (succ (succ (succ o))) = pl_s (pl_s (pl_s pz)).
one+one2 : pl (succ o) (succ (succ o)) (succ two) = pl_s pz.
