%% random signature, 17 declarations
peano : type.
zero : peano.
succ : peano -> peano.
three : peano = succ (succ (succ (succ zero))).
f : peano -> peano = [x] succ (succ (succ x)).
eq : peano -> peano -> type.
eq/refl : eq N N.
q : eq (succ zero) (succ zero) = eq/refl.
tree : type.
tt : tree.
bool : type.
ff : peano -> bool.
tt2 : bool.
red : bool -> tree -> bool. g : tree -> bool = [y] red tt2 y.
g2 : bool -> bool = [b] g tt.
f2 : peano -> tree -> peano = [y] [w] zero.
