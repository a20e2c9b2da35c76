num : type.
zero : num.
s : num -> num.
one : num = s (s zero). inc : num -> num = [b] s (s (s b)). add : num -> num = [x] s (s (s x)).
v : num -> type.
vn : v zero.
cons : num -> v N -> v (s N).
ys : v (s (s (s zero))) = cons (s (s zero)) (cons (s zero) (cons one vn)).
pair : v (s zero) = cons (s zero) vn.
append : {i : num} {n : num} {k : num} v i -> v n -> v k -> type. append/nil : append zero N N vn V V.

ac : append M N P V W U -> append (s M) N (s P) (cons X V) W (cons X U).   %% comment
cat1 : append one zero (s (s zero)) (cons zero (cons (s (s zero)) vn)) vn (cons zero (cons (s (s zero)) vn)) = ac (ac append/nil).
eql : {n : num} v n -> v n -> type.
eqv/r : {n : num} {w} eql n w w.   %% comment
e : eql (s zero) (cons zero vn) (cons zero vn) = eqv/r _ _.

tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.

depth : tm -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
sz/l : ({x} depth x (s zero) -> depth (F x) N) -> depth (fn F) (s N).
sz1 : depth (fn ([y] at (fn ([q] q)) y)) (add (s zero)) = sz/l ([y] [h] depth/ap (sz/l ([q] [g] g)) h).
whnf : tm -> tm -> type.

beta/b : whnf (at (fn F) E) (F E).

r1 : whnf (at (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b.   %% comment
