nn : type.

zero : nn.
ns : nn -> nn.
three : nn = ns (ns (ns (ns zero))).   %% comment
add : nn -> nn = [v] ns (ns v).
plus : nn -> nn -> nn -> type.
plus/z : {n} plus zero n n.
ps : {m : nn} {n : nn} {p : nn} plus m n p -> plus (ns m) n (ns p).

pf : plus (ns zero) zero (ns zero) = ps zero zero zero (plus/z _).
der : plus (ns (ns zero)) (add zero) (ns (ns (ns (ns (ns zero))))) = ps (ns zero) (ns (ns zero)) (ns (ns (ns zero))) (ps _ _ _ (plus/z _)).
d : plus (ns (ns (ns zero))) (ns (ns (ns zero))) (ns (ns three)) = ps _ _ _ (ps (ns zero) (ns (ns (ns zero))) (ns (ns (ns (ns zero)))) (ps zero (ns (ns (ns zero))) (ns (ns (ns zero))) (plus/z _))). double : nn -> nn -> type.
di : plus N N M -> double N M.
db : double (ns zero) (ns (ns zero)) = di (ps _ _ _ (plus/z (ns zero))).
bool : type.
red : bool.
leaf : nn -> bool.
color : type.
mk : nn -> color -> color.
tt : color -> color.
node : color -> bool -> color.
g : bool -> bool -> nn = [y] [x] zero.
h : color -> bool -> color = [b] [a] node (mk (g a red) b) a.

k : nn -> nn -> bool = [b] [b] red.
