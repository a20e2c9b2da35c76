peano : type.
zero : peano. ns : peano -> peano.
plus : peano -> peano -> peano -> type. plus/z : {n : peano} plus zero n n.
plus/s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (ns m) n (ns p).   %% comment
sum : plus zero (ns zero) (ns zero) = plus/z _.
dbl : peano -> peano -> type.
di : plus N N M -> dbl N M.
dd : dbl (ns (ns (ns zero))) (ns (ns (ns (ns (ns (ns zero)))))) = di (plus/s _ _ _ (plus/s _ _ _ (plus/s _ _ _ (plus/z _)))).
tag : peano -> type.
lbl : {n : peano} tag n.
use : {y} tag y -> type.
used : use _ (lbl (ns (ns zero))). free : tag _.
