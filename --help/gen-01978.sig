peano : type.
nz : peano.
suc : peano -> peano.
v : peano -> type.
vnil : v nz.

cons : {m} peano -> v m -> v (suc m).
pair : v (suc (suc nz)) = cons _ nz (cons nz (suc nz) vnil).   %% comment
append : {i : peano} {j : peano} {k : peano} v i -> v j -> v k -> type.
cat/n : append nz N N vnil V V.
ac : append M N P V W U -> append (suc M) N (suc P) (cons _ X V) W (cons _ X U).   %% comment
cat1 : append nz (suc (suc nz)) (suc (suc nz)) vnil (cons _ nz (cons _ (suc nz) vnil)) (cons _ nz (cons _ (suc nz) vnil)) = cat/n.
push : {n : peano} v n -> v (suc n) = [n] [w] cons _ nz w. pushed : v (suc (suc (suc nz))) = push (suc (suc nz)) (cons _ (suc (suc nz)) (cons _ nz vnil)).
