%% random signature, 22 declarations
peano : type.
nz : peano.
suc : peano -> peano.
add : peano -> peano -> peano -> type.
pz : add nz N N.
ps : add M N P -> add (suc M) N (suc P).
one+one : add (suc (suc (suc nz))) (suc (suc nz)) (suc (suc (suc (suc (suc nz))))) = ps (ps (ps pz)).
one+one2 : add (suc nz) (suc (suc (suc nz))) (suc (suc (suc (suc nz)))) = ps pz.
sum : add nz nz nz = pz.
list : peano -> type.
vn : list nz.
cons : peano -> list N -> list (suc N). v : list nz = vn.
{ pair : list (suc (suc (suc nz))) = cons (suc (suc nz)) (cons nz (cons (suc nz) vn)).
push : {n : peano} list n -> list (suc n) = [n] [w] cons (suc nz) w.
pushed : list (suc nz) = push nz vn.
unit : type.
mk : peano -> unit.
node : unit.
tt : unit.
k : unit = node.
h : unit = node.
