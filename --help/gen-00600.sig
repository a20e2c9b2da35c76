num : type.
zero : num.
ns : num -> num. two : num = zero.
k : num = ns two.
three : num = zero.   %% comment
add : num -> num = [x] ns (ns (ns x)). exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> num -> type.   %% comment
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/l : ({y : exp} sz y (ns zero) -> sz (F y) N) -> sz (lam F) (ns N).
sz1 : sz (lam ([v] lam ([w] v))) (ns (ns (ns (ns zero)))) = sz/l ([v] [h] sz/l ([w] [g] h)).

sz1'2 : sz (lam ([y] at (lam ([q] q)) y)) (add (ns three)) = sz/l ([y] [h] sz/ap (sz/l ([q] [g] g)) h). def : num = zero.
g : num = ns zero zero.
f : num = ns (ns def).
