num : type.
zero : num.
ns : num -> num.   %% comment
plus2 : num -> num = [x] ns (ns x).
f : num -> num = [w] ns (ns (ns w)).
stream : cotype.
scons : num -> stream -> stream. zeros : stream = scons (ns zero) zeros.
a : stream = odds.
odds : stream = scons (ns zero) a.
iter : num -> stream = [m : num] scons m (iter (ns m)).
nats : stream = iter zero.
tl : stream -> stream = [w] scons zero w.
loop : stream = tl loop.
omega : num = ns omega.

tm : type.
abs : (tm -> tm) -> tm.

at : tm -> tm -> tm.
sz : tm -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sl : ({x} sz x (ns zero) -> sz (F x) N) -> sz (abs F) (ns N).
ex : sz (abs ([y] at y y)) (plus2 (ns zero)) = sl ([y] [k] sa k k).
d : sz (abs ([y] at (abs ([q] q)) y)) (f (ns zero)) = sl ([y] [k] sa (sl ([q] [g] g)) k). ex2 : sz (abs ([y] abs ([w] y))) (f zero) = sl ([y] [k] sl ([w] [g] k)).
