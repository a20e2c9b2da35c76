num : type.
z : num.
s : num -> num.
c : num = s (s (s (s z))).
c2 : num = s z.
inc : num -> num = [x] s (s x).
vect : num -> type.
vnil : vect z.
cons : num -> vect N -> vect (s N).
pair : vect z = vnil.
tm : type.
fn : (tm -> tm) -> tm. at : tm -> tm -> tm.
depth : tm -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
depth/lam : ({y : tm} depth y (s z) -> depth (F y) N) -> depth (fn F) (s N).
term1 : tm = fn ([v] v). d : depth term1 (s (s z)) = depth/lam ([v] [k] k).
