nn : type.
zero : nn.
succ : nn -> nn.
k : nn = succ (succ (succ zero)).
three : nn = zero.
c : nn = three.
plus2 : nn -> nn = [x] succ (succ (succ x)).
add : nn -> nn = [w] succ (succ w).
plus : nn -> nn -> nn -> type.
plus/z : plus zero N N.
plus/s : plus M N P -> plus (succ M) N (succ P).   %% comment
pf : plus (succ (succ (succ zero))) k (succ (succ (succ (succ (succ (succ zero)))))) = plus/s (plus/s (plus/s plus/z)).   %% comment
{ der : plus (succ (succ zero)) (succ (succ zero)) (succ (succ (succ (succ c)))) = plus/s (plus/s plus/z).
seq : cotype.
cons : nn -> seq -> seq.
ones : seq = odds.
odds : seq = cons zero (cons c evens).
evens : seq = ones.
count : nn -> seq = [n] cons n (count (succ n)).
nats : seq = count zero. tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> nn -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sl : ({y : tm} size y (succ zero) -> size (F y) N) -> size (abs F) (succ N). ex_t : tm = abs ([y] apply (abs ([q] q)) y).
d : size ex_t (succ (succ (succ (succ c)))) = sl ([y] [h] size/ap (sl ([q] [g] g)) h).
