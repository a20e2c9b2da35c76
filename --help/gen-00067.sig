%% random signature, 20 declarations
num : type.
o : num.
suc : num -> num. list : num -> type.
nil : list o.
vc : num -> list N -> list (suc N).
w : list (suc (suc o)) = vc (suc (suc o)) (vc o nil).
append : list M -> list N -> list P -> type.
append/nil : append nil V V.
ac : append V W U -> append (vc X V) W (vc X U)

apd : append (vc (suc (suc o)) (vc o nil)) (vc (suc o) nil) (vc (suc (suc o)) (vc o (vc (suc o) nil))) = ac (ac append/nil).
eqv : list N -> list N -> type. eqv/refl : eqv V V.
ev : eqv (vc (suc (suc o)) nil) (vc (suc (suc o)) nil) = eqv/refl.
push : {n : num} list n -> list (suc n) = [n] [v] vc (suc o) v.
p1 : list (suc o) = push o nil.
eq : num -> num -> type.
refl : eq N N.
eq1 : eq (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = refl.
pf : eq (suc (suc o)) (suc (suc o)) = refl.
