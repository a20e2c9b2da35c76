%% random signature, 12 declarations
nat : type.
nz : nat. ns : nat -> nat.
v : nat -> type.
vn : v nz.
cons : nat -> v N -> v (ns N).
w :: v (ns (ns nz)) = cons (ns nz) (cons (ns nz) vn).
eql : {m : nat} v m -> v m -> type.
eql/refl : eql _ V V.
ev : eql (ns (ns nz)) (cons nz (cons nz vn)) (cons nz (cons nz vn)) = eql/refl.
push : {m : nat} v m -> v (ns m) = [m] [x1] cons (ns nz) x1.
gv : v (ns (ns (ns nz))) = push (ns (ns nz)) (cons (ns nz) (cons (ns nz) vn)).
