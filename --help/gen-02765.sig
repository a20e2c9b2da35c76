peano : type.
nz : peano.   %% comment
suc : peano -> peano.
v : peano -> type.
nil : v nz.
cons : peano -> v N -> v (suc N).
{ w : v nz = nil.
w2 : v (suc (suc nz)) = cons nz (cons (suc (suc nz)) nil).
mark : peano -> type.
mk : {x} mark x.
chk : {y} mark y -> type.
hd : chk _ (mk (suc (suc (suc nz)))).
hx : mark _.
