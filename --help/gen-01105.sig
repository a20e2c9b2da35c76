peano : type.
z : peano.
ns : peano -> peano.
add : peano -> peano -> peano -> type.
pz : {y : peano} add z y y.
ps : {m : peano} {n : peano} {p : peano} add m n p -> add (ns m) n (ns p).   %% comment
sum : add z (ns (ns z)) (ns (ns z)) = pz _. sum2 : add (ns z) z (ns z) = ps _ _ _ (pz z). twice : peano -> peano -> type.
twice/i : add N N M -> twice N M.
d2 : twice z z = twice/i (pz z).
tree : type.
ff : peano -> peano -> tree.
tree2 : type.
mk : tree2.
tt : tree2 -> tree2.
g : tree -> tree2 = [b] mk.
def : tree -> peano -> peano = [a] [w] z.
