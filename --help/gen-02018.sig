num : type.
z : num. ns : num -> num.
three : num = ns (ns (ns z)).
plus : num -> num -> num -> type.
plus_z : plus z N N.
plus/s : plus M N P -> plus (ns M) N (ns P).
der : plus (ns (ns z)) (ns (ns (ns z))) (ns (ns (ns (ns (ns z))))) = plus/s (plus/s plus_z).
double : num -> num -> type.
double/i : plus N2 N2 M1 -> double N2 M1. dd : double (ns (ns (ns z))) (ns (ns (ns (ns (ns (ns z)))))) = double/i (plus/s (plus/s (plus/s plus_z))).
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term. sz : term -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).
sz/l : ({y : term} sz y (ns z) -> sz (F y) N) -> sz (abs F) (ns N).
ex_t : term = abs ([y] y).
d : sz ex_t (ns z) = sz/l ([y] [h] h).
term1 : term = abs ([v] apply (abs ([q] q)) v).
ex : sz term1 (ns three) = sz/l ([v] [h] sz/a (sz/l ([q] [g] g)) h). ex2 : sz (abs ([y] abs ([w] y))) (ns (ns (ns (ns z)))) = sz/l ([y] [h] sz/l ([w] [g] h)). 