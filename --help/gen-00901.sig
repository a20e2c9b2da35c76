peano : type.   %% comment
o : peano.
ns : peano -> peano.
list : peano -> type.
vnil : list o.
cons : {n : peano} peano -> list n -> list (ns n).
xs : list (ns (ns o)) = cons (ns o) o (cons o (ns (ns o)) vnil).

app : list M1 -> list N -> list P -> type.
an : app vnil V V.
ac : app V W U -> app (cons _ X V) W (cons _ X U).
ap : app vnil vnil vnil = an.
same : list N -> list N -> type.

same/refl : {n : peano} {v} same v v.
ev : same (cons _ o (cons _ (ns o) vnil)) (cons (ns o) o (cons _ (ns o) vnil)) = same/refl _ _.
