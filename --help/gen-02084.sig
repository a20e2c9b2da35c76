%% random signature, 16 declarations
peano : type. nz : peano.
suc : peano -> peano.
mark : peano -> type. lbl : {x} mark x.
chk : {y} mark y -> type.
hd : chk _ (lbl (suc (suc nz))).
bool : type.
tt : peano -> peano -> bool.
leaf : bool.
bool2 : type.
mk : peano -> bool -> bool2. red : bool2.
ff : bool2. f : peano = suc nz.
f2 : bool -> bool = [x] mk (suc nz) (tt (suc f) nz).
