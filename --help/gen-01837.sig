%% random signature, 19 declarations
peano : type.
zero : peano.
succ : peano -> peano.
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
size : term -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).   %% comment
size/lam : ({y} size y (succ zero) -> size (F y) N) -> size (fn F) (succ N).
d : size (fn ([y] at y y)) (succ (succ (succ zero))) = size/lam ([y] [k] sa k k).
ex_t : term = fn ([v] at (fn ([q] q)) v).
d2 : size ex_t (succ (succ (succ (succ zero)))) = size/lam ([v] [k] sa (size/lam ([q] [g] g)) k).
ex : size (fn ([v] v)) (succ (succ zero)) = size/lam ([v] [k] k).
color : type.
tt : color -> color. ff : color.
leaf : color.
color2 : type.
leaf2 : color2 -> color2.   %% comment
