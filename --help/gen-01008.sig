peano : type.
nz : peano.
s : peano -> peano.
three : peano = s nz.
three2 : peano = three.   %% comment
c : peano = s (s (s three)).
v : peano -> type.
vn : v nz.
cons : peano -> v N -> v (s N).
pair : v three = cons (s nz) vn. v2 : v nz = vn.
append : {m : peano} {j : peano} {k : peano} v m -> v j -> v k -> type.
an : append _ _ _ vn V V.
ac : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).   %% comment
cat1 : append _ _ _ vn vn vn = an.
pad : {m : peano} v m -> v (s m) = [m] [w] cons (s three) w.
gv : v (s nz) = pad nz vn.
tm : type. lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1). sl : ({x} size x (s nz) -> size (F x) N) -> size (lam F) (s N).
ex_t : tm = lam ([y] apply y y). ex : size ex_t (s (s three)) = sl ([y] [k] sz/a k k).   %% comment
