%% random signature, 23 declarations
peano : type.
o : peano.
ns : peano -> peano.
v : peano -> type.
vnil : v o.   %% comment
cons : peano -> v N' -> v (ns N').
v2 : v (ns (ns o)) = cons (ns o) (cons (ns (ns o)) vnil).
append : v M -> v N -> v P -> type.   %% comment
append/nil : append vnil V V.

ac : append V W U -> append (cons X V) W (cons X U). cat1 : append (cons (ns (ns o)) (cons (ns (ns o)) vnil)) vnil (cons (ns (ns o)) (cons (ns (ns o)) vnil)) = ac (ac append/nil).   %% comment
eqv : v N -> v N -> type.
er : {n : peano} {w} eqv w w.
ev : eqv vnil vnil = er _ _.
pad : {m : peano} v m -> v (ns m) = [m] [w] cons o w.
p1 : v (ns o) = pad o vnil.
id : peano -> peano -> type.
refl : id N N.   %% comment
refl : id N N.
pf : id (ns o) (ns o) = refl.
e : id (ns o) (ns o) = refl.
eq1 : id (ns (ns o)) (ns (ns o)) = refl.
def : peano -> peano = [a] o.
