num : type.
zero : num.
ns : num -> num.
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> num -> type.   %% comment
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/l : ({y} sz y (ns zero) -> sz (F y) N) -> sz (fn F) (ns N).
ex_t : exp = fn ([y] y).
ex_t : exp = fn ([y] y).
sz1 : sz ex_t (ns (ns zero)) = sz/l ([y] [k] k).
ex : sz (fn ([y] at (fn ([q] q)) y)) (ns (ns (ns (ns zero)))) = sz/l ([y] [k] sz/ap (sz/l ([q] [g] g)) k).
idt : exp = fn ([v] v).
d : sz idt (ns (ns zero)) = sz/l ([v] [k] k).
