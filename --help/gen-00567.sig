num : type.
zero : num. succ : num -> num.
c : num = succ zero.
c2 : num = succ (succ (succ zero)).
m : num = succ zero.
pl : num -> num -> num -> type.
pz : {y : num} pl zero y y.
ps : {m : num} {n : num} {p} pl m n p -> pl (succ m) n (succ p).

pf : pl zero zero zero = pz zero.
d : pl (succ (succ zero)) (succ (succ zero)) (succ (succ (succ (succ zero)))) = ps _ _ _ (ps _ _ _ (pz _)).
lab : num -> type.
mk : {n : num} lab n. holds : {y} lab y -> type.
used : holds _ (mk (succ (succ (succ zero)))).
hx : lab _.
color : type.
ff : color -> color.
mk2 : num -> color.
g : num = succ zero.
def : num = zero. h : num = succ zero.
