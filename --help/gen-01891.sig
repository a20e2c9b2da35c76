peano : type.

zero : peano.
suc : peano -> peano. c : peano = suc (suc zero).   %% comment
c2 : peano = zero.
plus2 : peano -> peano = [b] suc (suc (suc b)).
seq : cotype.
cons : peano -> seq -> seq.
evens : seq = cons (suc zero) evens. lab : peano -> type.
lbl : {n : peano} lab n.
holds : {m} lab m -> type.

used : holds _ (lbl (suc zero)).
tree : type. ff : peano -> tree -> tree.
mk : tree.
leaf : tree -> peano -> tree.   %% comment
k : peano -> peano -> peano = [b] [w] zero.
