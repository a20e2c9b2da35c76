%% random signature, 14 declarations
nat : type.
zero : nat.
ns : nat -> nat.
one : nat = ns zero.
plus2 : nat -> nat = [b] ns (ns b).
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
size : term -> nat -> type. sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1). size/lam : ({y} size y (ns zero) -> size (F y) N) -> size (fn F) (ns N).
d : size (fn ([v] fn ([w] v))) (ns (ns (ns zero))) = size/lam ([v] [h] size/lam ([w] [g] h)).
sz1 : size (fn ([v] at (fn ([q] q)) v)) (ns (ns (ns (ns zero)))) = size/lam ([v] [h] sa (size/lam ([q] [g] g)) h).
f : nat = ns zero.
