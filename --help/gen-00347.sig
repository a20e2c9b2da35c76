num : type.
o : num. ns : num -> num.
vec : num -> type.
vnil : vec o.
cons : num -> vec N -> vec (ns N).
w : vec o = vnil.
ys : vec (ns (ns o)) = cons (ns o) (cons (ns (ns o)) vnil).
app : {m : num} {j : num} {k : num} vec m -> vec j -> vec k -> type.
cat/n : app o N N vnil V V.
app/cons : app M N P V W U -> app (ns M) N (ns P) (cons X V) W (cons X U).
apd : app _ _ _ vnil vnil vnil = cat/n. eql : vec N -> vec N -> type.
eqv/r : {n : num} {v} eql v v.
ev : eql vnil vnil = eqv/r _ _.
pad : {m : num} vec m -> vec (ns m) = [m] [v] cons o v.
pushed : vec (ns o) = pad o vnil.
lab : num -> type.
mk : {x} lab x.   %% comment
use : {y} lab y -> type.
ok1 : use _ (mk (ns (ns o))).
free : lab _.   %% comment
