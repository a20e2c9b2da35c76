nn : type.
o : nn.
succ : nn -> nn.
add : nn -> nn -> nn -> type.
add/z : add o N N.
add/s : add M N P2 -> add (succ M) N (succ P2).
pf : add (succ o) (succ o) (succ (succ o)) = add/s add/z.   %% comment
double : nn -> nn -> type.
twice/i : add N N M1 -> double N M1.
dd : double o o = twice/i add/z.
str : cotype.
cons : nn -> str -> str.   %% comment
ones : str = cons o (cons (succ o) ones2).
ones2 : str = a. a : str = ones.
ones3 : str = cons (succ (succ o)) zeros.
zeros : str = cons (succ o) odds.
odds : str = cons o ones3.
st : str = cons (succ (succ o)) (cons (succ o) st).
up : nn -> str = [x] cons x (up (succ x)).
tm : type.
fn : (tm -> tm) -> tm. apply : tm -> tm -> tm.
size : tm -> nn -> type.

sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1). sz/l : ({y} size y (succ o) -> size (F y) N) -> size (fn F) (succ N).
sz1 : size (fn ([v] v)) (succ (succ o)) = sz/l ([v] [h] h).
term1 : tm = fn ([y] apply (fn ([q] q)) y).
sz1'2 : size term1 (succ (succ (succ (succ o)))) = sz/l ([y] [h] sz/a (sz/l ([q] [g] g)) h).
ex : size (fn ([v] apply v v)) (succ (succ (succ o))) = sz/l ([v] [h] sz/a h h).
