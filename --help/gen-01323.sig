nn : type.
zero : nn. suc : nn -> nn.
k : nn = zero.

one : nn = suc (suc (suc zero)). plus2 : nn -> nn = [w] suc (suc w).
term : type.
abs : (term -> term) -> term.

apply : term -> term -> term.
sz : term -> nn -> type.   %% comment
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/l : ({y : term} sz y (suc zero) -> sz (F y) N) -> sz (abs F) (suc N).
idt : term = abs ([y] apply y y).
d : sz idt (suc (suc (suc zero))) = sz/l ([y] [h] sz/a h h).
eq : nn -> nn -> type.
refl : {m : nn} eq m m.
pf : eq (suc k) (suc k) = refl (suc k). tree : type.
red : nn -> tree -> tree.
red2 : tree.
red3 : nn -> tree.
color : type. tt : tree -> nn -> color.
leaf : color.
h : nn -> color -> nn = [x] [w] zero.
def : nn -> tree = [b] zero.
