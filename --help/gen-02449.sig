num : type.
zero : num.
s : num -> num.
vect : num -> type.
vn : vect zero.
vcons : num -> vect N -> vect (s N).

v : vect zero = vn.
app : {i : num} {n : num} {p : num} vect i -> vect n -> vect p -> type.
an : app _ _ _ vn V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
apd : app _ _ _ (vcons zero (vcons (s zero) vn)) (vcons zero (vcons zero vn)) (vcons zero (vcons (s zero) (vcons zero (vcons zero vn)))) = app/cons (app/cons an). term : type.
fn : (term -> term) -> term.

at : term -> term -> term.
sz : term -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sz/lam : ({x} sz x (s zero) -> sz (F x) N) -> sz (fn F) (s N).
sz1 : sz (fn ([y] at (fn ([q] q)) y)) (s (s (s (s zero)))) = sz/lam ([y] [h] sz/a (sz/lam ([q] [g] g)) h).
ex_t : term = fn ([y] at y y).
ex : sz ex_t (s (s (s zero))) = sz/lam ([y] [h] sz/a h h).
