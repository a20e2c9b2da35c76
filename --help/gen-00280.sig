nat : type.
z : nat.

ns : nat -> nat.

term : type.
lam : (term -> term) -> term.   %% comment
at : term -> term -> term.
size : term -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
size/lam : ({x} size x (ns z) -> size (F x) N) -> size (lam F) (ns N).
term1 : term = lam ([y : nat] at y y).
d : size term1 (ns (ns (ns z))) = size/lam ([y] [h] size/ap h h).
ex : size (lam ([v] at v v)) (ns (ns (ns z))) = size/lam ([v] [h] size/ap h h).
eq : nat -> nat -> type.
eq/refl : {n : nat} eq n n.
pf : eq z z = eq/refl z. q : eq (ns z) (ns z) = eq/refl _.
q2 : eq z z = eq/refl _.
