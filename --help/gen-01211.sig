%% random signature, 15 declarations
peano : type.
o : peano.   %% comment
s : peano -> peano. add : peano -> peano -> peano -> type.
add/z : {n} add o n n.
ps : {m : peano} {n : peano} {p} add m n p -> add (s m) n (s p).
der : add o (s o) (s o) = add/z (s o).
list : peano -> type.
vnil : list o.
cons : peano -> list N -> list (s N).   %% comment
v : list (s (s (s o))) = cons (s (s o)) (cons (s o) (cons (s o) vnil)).

append : {m : peano} {j : peano} {k : peano} list m -> list j -> list k -> type.
cat/n : append _ _ _ vnil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
ap : append (s (s o)) o (s (s o)) (cons (s o) (cons (s o) vnil)) vnil (cons (s o) (cons (s o) vnil)) = append/cons (append/cons cat/n).
