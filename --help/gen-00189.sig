peano : type.
nz : peano.   %% comment
succ : peano -> peano.   %% comment
sum : peano -> peano -> peano -> type.
sum_z : sum nz N N.
ps : sum M N P -> sum (succ M) N (succ P).
d : sum nz (succ (succ (succ nz))) (succ (succ (succ nz))) = sum_z.
list : peano -> type.
nil : list nz.
vc : peano -> list N' -> list (succ N').
w : list nz = nil.

w2 : list (succ nz) = nil.   %% comment
append : {m : peano} {n : peano} {k : peano} list m -> list n -> list k -> type. an : append nz N N nil V V.
cat/c : append M N P V W U -> append (succ M) N (succ P) (vc X V) W (vc X U).
ap : append _ _ _ (vc nz nil) (vc (succ nz) (vc (succ (succ nz)) nil)) (vc (succ (succ nz)) (vc (succ nz) (vc nz (vc (succ nz) nil)))) = cat/c an.

eqv : list N -> list N -> type. eqv/refl : eqv V V.
e : eqv (vc (succ (succ nz)) nil) (vc (succ (succ nz)) nil) = eqv/refl.

push : {n : peano} list n -> list (succ n) = [n] [v] vc (succ (succ nz)) v. gv : list (succ nz) = push nz nil.
