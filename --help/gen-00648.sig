%% random signature, 10 declarations
peano : type.
zero : peano.

ns : peano -> peano.
three : peano = ns (ns (ns zero)).
two : peano = ns zero.
pl : peano -> peano -> peano -> type.
pl/z : pl zero N N.
pl/s : pl M N P -> pl (ns M) N (ns P).
der : pl (ns (ns zero)) zero (ns (ns zero)) = pl/s (pl/s pl/z).
der2 : pl (ns (ns (ns zero))) (ns zero) (ns (ns (ns (two))) = pl/s (pl/s (pl/s pl/z)).
