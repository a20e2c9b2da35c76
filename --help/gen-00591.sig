nat : type.
z : nat.
succ : nat -> nat.
one : nat = succ (succ (succ (succ z))).
plus2 : nat -> nat = [a] succ (succ (succ a)).
stream : cotype. scons : nat -> stream -> stream.
a : stream = st.
st : stream = ones.
ones : stream = scons z a.
inf : nat = succ inf.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nat -> type.

sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sz/l : ({y} size y (succ z) -> size (F y) N) -> size (fn F) (succ N).
sz1 : size (fn ([y] fn ([w] y))) (succ (succ (succ z))) = sz/l ([y] [k] sz/l ([w] [g] k)).
color : type.
tt : nat -> color -> color.
ff : color.
red : color.
k : nat = z.
g : color -> nat -> nat = [b] [b] k.

g2 : nat -> color -> nat = [b] [w] succ z.
g3 : color = ff.
