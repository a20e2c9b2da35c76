num : type.
zero : num. succ : num -> num.
two : num = succ (succ zero).
add : num -> num = [x] succ (succ (succ x)).
plus : num -> num -> num -> type.
plus_z : {n : num} plus zero n n.
plus_s : {m : num} {n : num} {p : num} plus m n p -> plus (succ m) n (succ p).
d : plus (succ (succ zero)) (succ (succ (succ zero))) (add two) = plus_s _ _ _ (plus_s _ _ _ (plus_z (succ (succ (succ zero))))).
double : num -> num -> type.

double/i : plus N N M -> double N M.
db : double zero zero = double/i (plus_z zero).
stream : cotype.
sc : num -> stream -> stream.

b : stream = sc two a.
a : stream = b.
odds : stream = odds2. odds2 : stream = sc zero (sc zero odds). st : stream = ones.
ones : stream = sc two st.
count : num -> stream = [m] sc m (count (succ m)).   %% comment
from0 : stream = count two.
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sz/l : ({y} sz y (succ zero) -> sz (F y) N) -> sz (fn F) (succ N).
sz1 : sz (fn ([y] fn ([w] y))) (succ (succ (succ (succ zero)))) = sz/l ([y] [h] sz/l ([w] [g] h)).
idt : tm = fn ([v] ap (fn ([q] q)) v).
ex : sz idt (succ (succ two)) = sz/l ([v] [h] sz/ap (sz/l ([q] [g] g)) h).
sz1'2 : sz (fn ([y] ap (fn ([q] q)) y)) (succ (succ (succ (succ zero)))) = sz/l ([y] [h] sz/ap (sz/l ([q] [g] g)) h).
