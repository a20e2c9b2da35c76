nat : type.
o : nat.
succ : nat -> nat.
eq : nat -> nat -> type.
rf : eq N N.
pf : eq o o = rf.

eq1 : eq (succ (succ (succ o))) (succ (succ (succ o))) = rf.
q : eq (succ o) (succ o) = rf.
lab : nat -> type.
lbl : {n : nat} lab n.
use : {m} lab m -> type.
used : use _ (lbl (succ (succ (succ o)))). tree : type.
ff : tree. tt : tree.
red : nat -> tree.
tree2 : type.
ff2 : tree2 -> tree2.

ff3 : tree -> nat -> tree2.
g : tree2 -> nat = [y] o.
