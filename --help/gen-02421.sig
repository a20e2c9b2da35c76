num : type.
z : num.
succ : num -> num.
plus : num -> num -> num -> type.
plus_z : plus z N N.
plus/s : plus M N P -> plus (succ M) N (succ P).
d : plus z (succ (succ (succ z))) (succ (succ (succ z))) = plus_z.
sum : plus z z z = plus/s plus_z.
sum2 : plus (succ (succ z)) (succ (succ z)) (succ (succ (succ (succ z)))) = plus/s (plus/s plus_z).

exp : type.
fn : (exp -> exp) -> exp.   %% comment
ap : exp -> exp -> exp.
sz : exp -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1). sz/l : ({y : exp} sz y (succ z) -> sz (F y) N) -> sz (fn F) (succ N).
ex_t : exp = fn ([v] fn ([w] v)). ex : sz ex_t (succ (succ (succ z))) = sz/l ([v] [k] sz/l ([w] [g] k)).
ex2 : sz (fn ([y] fn ([w] y))) (succ (succ z)) = sz/l ([y] [k] sz/l ([w] [g] k)).   %% comment
ex_t2 : exp = fn ([y] ap y y).

sz1 : sz ex_t2 (succ (succ (succ (succ z)))) = sz/l ([y] [k] sz/a k k). 