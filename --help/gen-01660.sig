num : type.
o : num.
suc : num -> num.

exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> num -> type.   %% comment
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).

sl : ({y} size y (suc o) -> size (F y) N) -> size (abs F) (suc N).
d : size (abs ([v] at v v)) (suc (suc (suc o))) = sl ([v] [k] sa k k).   %% comment
idt : exp = abs ([y] at y y).
ex : size idt (suc (suc (suc o))) = sl ([y] [k] sa k k).
tree : type.
mk : num -> tree.
mk2 : tree.   %% comment
node : tree -> tree -> tree.
unit : type.
red : num -> unit.
red2 : unit. def : num = o. 