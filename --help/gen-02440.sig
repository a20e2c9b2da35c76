num : type.
z : num.
suc : num -> num.
c : num = suc (suc (suc (suc z))).
f : num -> num = [y] suc y.
f2 : num -> num = [w] suc (suc w). seq : cotype.
cons : num -> seq -> seq.
ones : seq = cons z st.
st : seq = ones.   %% comment
ones2 : seq = b.
b : seq = cons (suc (suc z)) ones2.
ones3 : seq = cons z (cons z ones4).
ones4 : seq = ones3. up : num -> seq = [n] cons n (up (suc n)).
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.   %% comment
depth : tm -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sz/l : ({y : tm} depth y (suc z) -> depth (F y) N) -> depth (abs F) (suc N).
idt : tm = abs ([v] abs ([w] v)).
sz1 : depth idt (suc (suc (suc z))) = sz/l ([v] [h] sz/l ([w] [g] h)).
