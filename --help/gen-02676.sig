nat : type.
o : nat.
s : nat -> nat.
two : nat = o.
c : nat = s (s (s (s o))).
three : nat = c.
vec : nat -> type. vn : vec o.   %% comment
vcons : nat -> vec N -> vec (s N).
v : vec (s o) = vcons o vn.
app : {m : nat} {n : nat} {k : nat} vec m -> vec n -> vec k -> type.
an : app _ _ _ vn V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
cat1 : app (s (s o)) two (s (s (s o))) (vcons o (vcons (s (s o)) vn)) vn (vcons o (vcons (s (s o)) (vcons o vn))) = app/cons (app/cons an).
push : {n : nat} vec n -> vec (s n) = [n] [w] vcons (s (s o)) w.
pushed : vec (s two) = push o vn.
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.

size : term -> nat -> type.   %% comment
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).   %% comment
size/lam : ({x} size x (s o) -> size (F x) N) -> size (lam F) (s N).
d : size (lam ([y] y)) (s (s two)) = size/lam ([y] [k] k). sz1 : size (lam ([y] at y y)) (s (s (s o))) = size/lam ([y] [k] sa k k).

