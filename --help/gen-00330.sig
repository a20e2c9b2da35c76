peano : type.
nz : peano.
suc : peano -> peano.
k : peano = nz.
c : peano = suc (suc (suc (suc nz))).
add : peano -> peano = [w] suc (suc w).
same : peano -> peano -> type.
refl : same N N.
e : same nz k = refl. unit : type.
node : unit.
leaf : unit -> peano -> unit.
red : unit -> peano -> unit f : peano -> peano -> peano = [x] [x] nz. f2 : unit -> unit = [b] red (leaf (red (leaf b nz) nz) nz) (f nz nz).
