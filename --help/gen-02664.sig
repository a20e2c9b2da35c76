nat : type.
nz : nat.
ns : nat -> nat.
k : nat = ns (ns (ns nz)).
m : nat = ns (ns nz).
three : nat = m.
plus2 : nat -> nat = [x] ns (ns x).
plus2'2 : nat -> nat = [w] ns (ns w). plus : nat -> nat -> nat -> type.
pz : plus nz N N.
ps : plus M N P -> plus (ns M) N (ns P). one+one : plus (ns m) m (plus2 (ns (ns (ns nz)))) = ps (ps (ps pz)).
dbl : nat -> nat -> type.
dbl/i : plus N N M -> dbl N M.
dd : dbl nz nz = dbl/i pz.
vec : nat -> type.
vnil : vec nz. vc : nat -> vec N -> vec (ns N).
w : vec nz = vnil.
append : {i : nat} {n : nat} {p : nat} vec i -> vec n -> vec p -> type.
append/nil : append nz N N vnil V V.
append/cons : append M N P V W U -> append (ns M) N (ns P) (vc X V) W (vc X U).
apd : append (plus2 nz) (plus2 nz) (ns (ns (ns (ns nz)))) (vc (ns (ns nz)) (vc (ns (ns nz)) vnil)) (vc (ns nz) (vc (ns (ns nz)) vnil)) (vc (ns (ns nz)) (vc (ns (ns nz)) (vc (ns nz) (vc (ns (ns nz)) vnil)))) = append/cons (append/cons append/nil).   %% comment
pad : {n : nat} vec n -> vec (ns n) = [n] [v] vc (ns (ns nz)) v.   %% comment
p1 : vec (ns (ns (ns nz))) = pad (ns (ns nz)) (vc (ns nz) (vc m vnil)).
