num : type.   %% comment
nz : num.
s : num -> num.
seq : cotype.   %% comment
scons : num -> seq -> seq.
st : seq = scons (s nz) zeros. zeros : seq = scons nz b.
b : seq = scons (s (s nz)) st.
odds : seq = scons (s (s nz)) st2.
st2 : seq = odds.
st3 : seq = scons nz b2.
b2 : seq = odds2.
odds2 : seq = scons nz a.
a : seq = st3.
tm : type.

lam : (tm -> tm) -> tm.   %% comment
at : tm -> tm -> tm.
size : tm -> num -> type.   %% comment
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
size/lam : ({y : tm} size y (s nz) -> size (F y) N) -> size (lam F) (s N).   %% comment
term1 : tm = lam ([v] at v v). ex : size term1 (s (s (s nz))) = size/lam ([v] [k] sz/a k k).
ex_t : tm = lam ([y] lam ([w] y)).

ex2 : size ex_t (s (s (s nz))) = size/lam ([y] [k] size/lam ([w] [g] k)).
