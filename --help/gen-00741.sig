peano : type.
nz : peano.
ns : peano -> peano.
plus : peano -> peano -> peano -> type.
plus/z : {n} plus nz n n.
plus/s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (ns m) n (ns p). der : plus (ns (ns (ns nz))) (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = plus/s _ _ _ (plus/s _ _ _ (plus/s nz (ns (ns (ns nz))) (ns (ns (ns nz))) (plus/z _))).
double : peano -> peano -> type.
twice/i : plus N N M -> double N M.
db : double nz nz = twice/i (plus/z _).
tag : peano -> type.
tagged : {x : peano} tag x.
holds : {m} tag m -> type.
used : holds _ (tagged nz).
free : tag _.
f : peano = ns (ns (ns (ns nz))).
f2 : peano -> peano -> peano = [a] [y] ns (ns (ns y)).
