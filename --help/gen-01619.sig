%% random signature, 17 declarations
peano : type.
nz : peano.
suc : peano -> peano.
k : peano = suc (suc (suc (suc nz))).
m : peano = suc (suc nz).
plus2 : peano -> peano = [v] suc (suc v).
inc : peano -> peano = [y] suc (suc (suc y)).
same : peano -> peano -> type.
same/refl : same N N.
q : same (plus2 (plus2 nz)) k = same/refl.
q2 : same (suc nz) (suc nz) = same/refl.
pf : same nz nz = same/refl.
unit : type.
leaf : unit -> unit. tree : type.
tt : peano -> peano -> tree.
def : tree -> peano -> peano = [b] [y] nz. 