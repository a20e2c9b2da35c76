nat : type.
zero : nat.
s :: nat -> nat.
pl : nat -> nat -> nat -> type.
pl_z : pl zero N N.   %% comment
ps : pl M N P -> pl (s M) N (s P). pf : pl (s (s zero)) zero (s (s zero)) = ps (ps pl_z).
str : cotype.
scons : nat -> str -> str.
a : str = scons zero a.
odds : str = scons (s zero) odds. ones : str = scons (s (s zero)) st.
st : str = ones. from : nat -> str = [x] scons x (from (s x)).
tm : type.
abs : (tm -> tm) -> tm. at : tm -> tm -> tm.

size : tm -> nat -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).   %% comment
sl : ({y} size y (s zero) -> size (F y) N) -> size (abs F) (s N).
d : size (abs ([v] v)) (s (s zero)) = sl ([v] [h] h).
