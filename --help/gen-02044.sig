%% random signature, 26 declarations
nn : type.
o : nn.
succ : nn -> nn.
stream : cotype.
cons : nn -> stream -> stream.
b : stream = cons (succ (succ o)) odds.
odds : stream = ones.
ones : stream = cons o (cons (succ (succ o)) b).
evens : stream = cons (succ (succ o)) (cons (succ o) odds2).
odds2 : stream = cons (succ (succ o)) (cons (succ (succ o)) evens2).
evens2 : stream = cons (succ (succ o)) (cons (succ o) evens).
a : stream = cons o a.
from : nn -> stream = [n] cons n (from (succ n)).
wrap : stream -> stream = [v] cons o v.
hh : stream = wrap hh.
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
depth : term -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).   %% comment
sl : ({y : term} depth y (succ o) -> depth (F y) N) -> depth (abs F) (succ N).
ex_t : term = abs ([y] abs ([w] y)).
d : depth ex_t (succ (succ (succ o))) = sl ([y] [k] sl ([w] [g] k)).
eq : nn -> nn -> type.
refl : {m : nn} eq m m.
pf : eq (succ (succ (succ o))) (succ (succ (succ o))) = refl (succ (succ (succ o))).
