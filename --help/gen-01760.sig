nn : type.

z : nn.
succ : nn -> nn.
m : nn = succ (succ (succ z)).
k : nn = unknownname (succ z).
two : nn = k.   %% comment
plus2 : nn -> nn = [x] succ (succ (succ x)).
plus2'2 : nn -> nn = [a] succ (succ a).
pl : nn -> nn -> nn -> type.
pl/z : pl z N N.
pl/s : pl M N P -> pl (succ M) N (succ P).
pf : pl (succ (succ (succ z))) (succ (succ z)) (succ (succ (succ k))) = pl/s (pl/s (pl/s pl/z)). pf2 : pl z (succ (succ z)) (succ (succ z)) = pl/z.
