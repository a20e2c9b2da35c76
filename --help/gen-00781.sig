%% random signature, 35 declarations
num : type.
z : num.
s : num -> num.   %% comment
vect : num -> type.
vn : vect z.
vcons : {n} num -> vect n -> vect (s n). xs : vect (s (s (s z))) = vcons _ (s (s z)) (vcons (s z) z (vcons _ (s z) vn)).
cat : {i : num} {j : num} {p : num} vect i -> vect j -> vect p -> type.
an : cat z N N vn V V.
cat/cons : cat M N P V W U -> cat (s M) N (s P) (vcons _ X V) W (vcons _ X U).
cat1 : cat (s (s z)) z (s (s z)) (vcons _ (s z) (vcons _ z vn)) vn (vcons _ (s z) (vcons _ z vn)) = cat/cons (cat/cons an).
eql : {n : num} vect n -> vect n -> type.

eql/refl : {n : num} {v} eql n v v.
ev : eql (s (s z)) (vcons (s z) (s (s z)) (vcons _ (s (s z)) vn)) (vcons (s z) (s (s z)) (vcons _ (s (s z)) vn)) = eql/refl _ _.
grow : {n : num} vect n -> vect (s n) = [n] [v] vcons _ z v.
gv : vect (s z) = grow z vn.
seq : cotype. scons : num -> seq -> seq.
evens : seq = scons z evens.
b : seq = scons z (scons (s (s z)) odds).
odds : seq = scons z (scons (s (s z)) zeros).
zeros : seq = st.
st : seq = b.
iter : num -> seq = [x] scons x (iter (s x)).   %% comment
tl : seq -> seq = [x] scons z x. hh : seq = tl hh.
inf : num = s inf.
tm : type.
fn : (tm -> tm) -> tm. ap : tm -> tm -> tm. size : tm -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
size/lam : ({x : tm} size x (s z) -> size (F x) N) -> size (fn F) (s N).
term1 : tm = fn ([y] ap (fn ([q] q)) y).
ex : size term1 (s (s (s (s z)))) = size/lam ([y] [h] sa (size/lam ([q] [g] g)) h).
