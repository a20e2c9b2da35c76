num : type.
z : num.
succ : num -> num.
id : num -> num -> type.
id/refl : id N N.
pf : id (succ (succ z)) (succ (succ z)) = id/refl.
id : num -> num -> type.
q : id (succ z) (succ z) = id/refl.
pf2 : id (succ (succ (succ z))) (succ (succ (succ z))) = id/refl.
