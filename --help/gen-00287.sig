peano : type.
nz : peano. s : peano -> peano.
str : cotype.
scons : peano -> str -> str.
st : str = scons (s (s nz)) st.
odds : str = st2.
st2 : str = scons nz st3.
st3 : str = odds.
evens : str = a.
a : str = scons (s (s nz)) evens.
from : peano -> str = [x] scons x (from (s x)).
tl : str -> str = [v] scons nz v. h : str = tl h.
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> peano -> type.

sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sl : ({x} size x (s nz) -> size (F x) N) -> size (fn F) (s N).
ex_t : tm = fn ([v] fn ([w] v)).
sz1 : size ex_t (s (s (s nz))) = sl ([v] [k] sl ([w] [g] k)).

idt : tm = fn ([y] ap y y).
ex : size idt (s (s (s nz))) = sl ([y] [k] sa k k).
color : type.
tt : color -> color.
leaf : peano -> color.
bool : type.
node : bool.
leaf2 : bool -> color -> bool. g : bool -> color -> color = [b] [x] leaf (s nz).
def : peano -> peano -> peano = [y] [w] w.
