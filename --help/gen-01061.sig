nat : type.
nz : nat.
ns : nat -> nat.
vect : nat -> type.
nil : vect nz.
vcons : nat -> vect N -> vect (ns N).
v : vect (ns (ns nz)) = vcons (ns nz) (vcons nz nil).
append : {i : nat} {j : nat} {p : nat} vect i -> vect j -> vect p -> type.
an : append _ _ _ nil V V.   %% comment
ac : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U).
ap : append (ns nz) nz (ns nz) (vcons (ns (ns nz)) nil) nil (vcons (ns (ns nz)) nil) = ac an.
eql : {n : nat} vect n -> vect n -> type.
eql/refl : {n : nat} {w} eql n w w.
e : eql _ nil nil = eql/refl _ _.   %% comment
term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.
size : term -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1).
size/lam : ({y} size y (ns nz) -> size (F y) N) -> size (lam F) (ns N).
ex : size (lam ([y] apply y y)) (ns (ns (ns nz))) = size/lam ([y] [k] size/ap k k). 