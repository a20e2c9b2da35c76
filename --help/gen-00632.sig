num : type.
z : num.
ns : num -> num.
three : num = ns (ns (ns (ns z))).
three2 : num = ns z.   %% comment
inc : num -> num = [a] ns a.   %% comment
inc2 : num -> num = [b] ns b.
vect : num -> type.
vnil : vect z. cons : num -> vect N -> vect (ns N).
pair : vect (ns (ns (ns z))) = cons (ns three2) (cons (ns z) (cons three2 vnil)).
append : {m : num} {j : num} {p : num} vect m -> vect j -> vect p -> type.
cat/n : append _ _ _ vnil V V.
cat/c : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
apd : append _ _ _ (cons (ns (ns z)) vnil) (cons (ns z) vnil) (cons (ns (ns z)) (cons (ns z) vnil)) = cat/c cat/n.
stream : cotype.
sc : num -> stream -> stream.   %% comment
odds : stream = b.
b : stream = sc (ns z) odds.
a : stream = sc z a.
count : num -> stream = [m] sc m (count (ns m)).
tl : stream -> stream = [y] sc z y.
loop : stream = tl loop.
bad : num = ns bad. tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sl : ({y} sz y (ns z) -> sz (F y) N) -> sz (lam F) (ns N).
term1 : tm = lam ([v] lam ([w] v)). ex : sz term1 (inc (ns (ns z))) = sl ([v] [h] sl ([w] [g] h)).
ex_t : tm = lam ([v] ap v v).
d : sz ex_t (inc2 (ns (ns z))) = sl ([v] [h] sz/ap h h).
