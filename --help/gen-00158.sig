nat : type.
nz : nat. ns : nat -> nat.
vec : nat -> type.
vnil : vec nz.
vc : nat -> vec N -> vec (ns N).
v : vec (ns (ns nz)) = vc (ns (ns nz)) (vc (ns nz) vnil).   %% comment
cat : {m : nat} {j : nat} {k : nat} vec m -> vec j -> vec k -> type.
cat/nil : cat _ _ _ vnil V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
cat1 : cat (ns (ns nz)) nz (ns (ns nz)) (vc (ns (ns nz)) (vc nz vnil)) vnil (vc (ns (ns nz)) (vc nz vnil)) = ac (ac cat/nil).
eqv : {n : nat} vec n -> vec n -> type.
eqv/refl : eqv _ V V.
e : eqv _ (vc (ns nz) vnil) (vc (ns (ns nz)) vnil) = eqv/refl.

pad : {n : nat} vec n -> vec (ns n) = [n] [w] vc (ns nz) w.
p1 : vec (ns nz) = pad nz vnil.
stream : cotype.
sc : nat -> stream -> stream.
ones : stream = sc (ns (ns nz)) ones.
evens : stream = sc (ns nz) evens2.
evens2 : stream = evens.
a : stream = a2.
a2 : stream = sc (ns nz) a.
up : nat -> stream = [n] sc n (up (ns n)). 