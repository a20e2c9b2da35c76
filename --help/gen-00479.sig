%% random signature, 23 declarations
peano : type.
nz : peano.
succ : peano -> peano.
exp : type.
lam : (exp -> exp) -> exp. apply : exp -> exp -> exp.
sz : exp -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sl : ({x : exp} sz x (succ nz) -> sz (F x) N) -> sz (lam F) (succ N).
ex_t : exp = lam ([y] apply y y).
ex : sz ex_t (succ (succ (succ nz))) = sl ([y] [k] sz/a k k).
d : sz (lam ([v] v)) (succ (succ nz)) = sl ([v] [k] k).
bool : type. ff : bool -> bool -> bool.
mk : bool -> peano -> bool.
mk2 : peano -> peano -> bool.
tree : type.
leaf : bool -> tree.
leaf2 : tree -> tree -> tree.
tt : peano -> peano -> tree.
h : bool -> bool = [w] ff w w.
h2 : tree -> bool -> tree = [x] [b] leaf2 (leaf (ff (mk2 nz nz) b)) (leaf (mk (h b) nz)).
k : bool -> peano = [x] nz.
