%% random signature, 24 declarations
nat : type.
nz : nat. ns : nat -> nat.
m : nat = ns (ns (ns nz)).
two : nat = ns (ns (ns (ns nz))).
one : nat = ns (ns (ns (ns nz))).
plus2 : nat -> nat = [w] ns (ns w).
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.
sz : term -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1). sz/lam : ({y : term} sz y (ns nz) -> sz (F y) N) -> sz (lam F) (ns N).
sz1 : sz (lam ([y] lam ([w] y))) (plus2 (ns nz)) = sz/lam ([y] [k] sz/lam ([w] [g] k)).
term1 : term = lam ([v] at (lam ([q] q)) v).

ex : sz term1 (ns (ns (ns (ns nz)))) = sz/lam ([v] [k] sa (sz/lam ([q] [g] g)) k).
id : nat -> nat -> type.
rf : {n : nat} id n n.
e : id (ns (ns nz)) (ns (ns nz)) = rf _.
pf : id nz nz = rf _. e2 : id (ns (ns (ns (ns nz)))) (ns (ns (ns (ns nz)))) = rf _.
is : nat -> type.
isc : is nz.
pd : is nz = isc.
