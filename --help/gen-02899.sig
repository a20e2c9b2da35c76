num : type.
o : num. s : num -> num.
add : num -> num = [y] s (s y).
term : type.
fn : (term -> term) -> term. at : term -> term -> term.
sz : term -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sz/lam : ({x} sz x (s o) -> sz (F x) N) -> sz (fn F) (s N).
sz1 : sz (fn ([y] at (fn ([q] q)) y)) (add (s (s o))) = sz/lam ([y] [k] sz/ap (sz/lam ([q] [g] g)) k).
term1 : term = fn ([y] y).
sz1'2 : sz term1 (s (s o)) = sz/lam ([y] [k] k).
tree : type.
red : tree.
mk : num -> tree.
tree2 : type.
mk2 : tree2.
f : tree2 -> num -> tree2 = [b] [x] b.
g : tree2 -> tree -> tree = [a] [b] b.
