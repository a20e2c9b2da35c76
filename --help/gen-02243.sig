nn : type.
z : nn.
succ : nn -> nn.
k : nn = succ (succ z).
c : nn = succ (succ z).
two : nn = succ (succ (succ (succ z))). inc : nn -> nn = [a] succ a.
f : nn -> nn = [v] succ (succ (succ v)).
id : nn -> nn -> type.
id/refl : {n : nn} id n n.   %% comment
e : id (succ (succ k)) two = id/refl _.
q : id two two = id/refl (succ (succ (succ (succ z)))). lab : nn -> type.
lbl : {n : nn} lab n.
chk : {y} lab y -> type. ok1 : chk _ (lbl (succ c)).
hx : lab _.
bool : type.
ff : bool -> bool.
leaf : bool.
g : bool = leaf.
