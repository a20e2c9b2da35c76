num : type.
zero : num.
suc : num -> num.
vect : num -> type.
vnil : vect zero.
vc : num -> vect N -> vect (suc N).
pair : vect (suc (suc zero)) = vc zero (vc (suc (suc zero)) vnil).
cat : vect M -> vect N -> vect P -> type.
cat/nil : cat vnil V V.
ac : cat V W U -> cat (vc X V) W (vc X U).
ap : cat (vc (suc zero) vnil) vnil (vc (suc zero) vnil) = ac cat/nil.
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.   %% comment
sz : tm -> num -> type. sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/l : ({y : tm} sz y (suc zero) -> sz (F y) N) -> sz (lam F) (suc N).
ex : sz (lam ([v] apply v v)) (suc (suc (suc zero))) = sz/l ([v] [k] sa k k). ex_t : tm = lam ([y] y). ex2 : sz ex_t (suc (suc zero)) = sz/l ([y] [k] k).
f : num -> num = [a] suc zero.
