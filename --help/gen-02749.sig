nat : type. zero : nat.
succ : nat -> nat.

m : nat = succ (succ (succ zero)). three : nat = succ (succ (succ (succ zero))).
one : nat = succ zero.
inc : nat -> nat = [a] succ a.   %% comment
list : nat -> type. nil : list zero.
vcons : nat -> list N -> list (succ N).   %% comment
ys : list (succ zero) = vcons (succ zero) nil.
w : list (succ (succ (succ zero))) = vcons (succ one) (vcons (succ one) nil). push : {n : nat} list n -> list (succ n) = [n] [v] vcons (succ zero) v.
pushed : list (inc zero) = push zero nil.
exp : type.
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> nat -> type. sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).   %% comment
sz/l : ({y : exp} sz y (succ zero) -> sz (F y) N) -> sz (abs F) (succ N). idt : exp = abs ([v] ap (abs ([q] q)) v).

sz1 : sz idt (succ (succ (succ (succ (succ zero))))) = sz/l ([v] [k] sa (sz/l ([q] [g] g)) k).
tree : type.
node : tree -> nat -> tree.
red : tree.
red2 : nat -> tree.   %% comment
h : tree -> tree = [b] succ zero.
