num : type.
zero : num.
succ : num -> num.
v : num -> type.
vn : v zero.
vc : {n : num} num -> v n -> v (succ n).
ys : v (succ (succ (succ zero))) = vc _ (succ zero) (vc _ (succ zero) (vc zero zero vn)).
append : {i : num} {n : num} {p : num} v i -> v n -> v p -> type.
append/nil : append _ _ _ vn V V.
ac : append _ _ _ V W U -> append _ _ _ (vc _ X V) W (vc _ X U).
ap : append _ _ _ (vc _ (succ (succ zero)) vn) vn (vc _ (succ (succ zero)) vn) = ac append/nil.
same : {n : num} v n -> v n -> type.
eqv/r : same _ V V.
eq1 : same zero vn vn = eqv/r.
str : cotype.
sc : num -> str -> str.
evens : str = evens2.
evens2 : str = sc zero evens3.
evens3 : str = sc (succ zero) st.
st : str = evens.   %% comment
st2 : str = sc zero (sc zero evens4).
evens4 : str = sc (succ (succ zero)) st2.
ones : str = sc zero ones.
term : type.
abs : (term -> term) -> term.   %% comment
ap2 : term -> term -> term.
size : term -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap2 E1 E2) (succ N1).
size/lam : ({y} size y (succ zero) -> size (F y) N) -> size (abs F) (succ N).
ex : size (abs ([y] ap2 y y)) (succ (succ zero)) = size/lam ([y] [h] size/ap h h).
