%% random signature, 13 declarations
nn : type.
zero : nn.
ns : nn -> nn. m : nn = zero.
dbl : nn -> nn = [y] ns y.
term : type. fn : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
size/lam : ({y : term} size y (ns zero) -> size (F y) N) -> size (fn F) (ns N).
d : size (fn ([v] fn ([w] v))) (ns (ns (ns m))) = size/lam ([v] [h] size/lam ([w] [g] h)).
sz1 : size (fn ([v] ap (fn ([q] q)) v)) (dbl (ns (ns (ns m)))) = size/lam ([v] [h] sa (size/lam ([q] [g] g)) h).   %% comment
