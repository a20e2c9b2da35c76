num : type. nz : num.
suc : num -> num.
list : num -> type.
nil : list nz.
cons : {n : num} {_ : num} list n -> list (suc n).
v : list (suc (suc nz)) = cons _ (suc nz) (cons _ nz nil).

v2 : list (suc (suc nz)) = cons (suc nz) (suc (suc nz)) (cons _ (suc nz) nil).
push : {m : num} list m -> list (suc m) = [m : num] [w] cons _ (suc (suc nz)) w. p1 : list (suc (suc (suc nz))) = push (suc (suc nz)) (cons _ (suc nz) (cons _ (suc (suc nz)) nil)).
mark : num -> type.
mk : {x : num} mark x.
use : {y} mark y -> type.
hd : use _ (mk nz).
