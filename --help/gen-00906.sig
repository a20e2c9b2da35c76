num : type.   %% comment
z : num.
succ : num -> num.
plus : num -> num -> num -> type.
plus/z : plus z N N.
plus/s : plus M N P -> plus (succ M) N (succ P).   %% comment
d : plus (succ (succ (succ z))) (succ (succ (succ z))) (succ (succ (succ (succ (succ (succ z)))))) = plus/s (plus/s (plus/s plus/z)).
der : plus (succ z) (succ (succ (succ z))) (succ (succ (succ (succ z)))) = plus/s plus/z.
one+one : plus (succ z) (succ z) (succ (succ z)) = plus/s plus/z. exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
size/lam : ({x : exp} size x (succ z) -> size (F x) N) -> size (fn F) (succ N).
d2 : size (fn ([v] at (fn ([q] q)) v)) (succ (succ (succ (succ (succ z))))) = size/lam ([v] [h] size/ap (size/lam ([q] [g] g)) h).
