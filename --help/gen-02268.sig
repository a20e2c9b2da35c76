num : type.
zero : num. succ : num -> num.

add : num -> num = [v] succ (succ (succ v)).
add2 : num -> num = [a] succ (succ (succ a)).
v : num -> type.   %% comment
vn : v zero.
vc : num -> v N -> v (succ N).
ys : v zero = vn.
eqv : {m : num} v m -> v m -> type.
eqv/r : {n : num} {w} eqv n w w.

ev : eqv _ (vc zero vn) (vc zero vn) = eqv/r _ _.
colist : cotype.
cons : num -> colist -> colist.
st : colist = evens.

evens : colist = cons (succ zero) st.
ones : colist = b.
b : colist = cons (succ zero) (cons (succ zero) ones).
up : num -> colist = [m] cons m (up (succ m)).
all : colist = up zero.
color : type.
mk : color.
tree : type.

mk2 : num -> tree -> tree.
leaf : tree. mk3 : num -> tree. f : color = mk.
def : num = zero.
f2 : num = zero.

