nn : type.
zero : nn.

succ : nn -> nn.
m : nn = zero.
c : nn = succ (succ (succ (succ m))).
plus2 : nn -> nn = [w] succ (succ w).
dbl : nn -> nn = [y] succ (succ (succ (plus2 y))).   %% comment
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
sz/l : ({y : term} depth y (succ zero) -> depth (F y) N) -> depth (fn F) (succ N). ex : depth (fn ([y] apply (fn ([q] q)) y)) (succ (succ (succ (succ zero)))) = sz/l ([y] [h] sz/a (sz/l ([q] [g] g)) h).
d : depth (fn ([v] apply (fn ([q] q)) v)) (succ (succ (succ (succ m)))) = sz/l ([v] [h] sz/a (sz/l ([q] [g] g)) h).
red : term -> term -> type.
beta/b : red (apply (fn F) E) (F E).
rd : red (apply (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b.
same : nn -> nn -> type.   %% comment
refl : same N N.
eq1 : same (succ zero) (succ zero) = refl.
e : same c c = refl. q : same (succ (succ (succ (succ m)))) c = refl.
p : nn -> type.
pp : p (succ (succ zero)).

pq : p (succ (succ zero)) = pp.   %% comment
unit : type.
tt : unit.
bool : type.
tt2 : bool.
node : bool -> bool.
f : bool = tt2.
h : nn -> nn -> nn = [x] [a] succ x.
h2 : unit -> nn -> bool = [b] [b] node f.
g : unit -> bool = [b] tt2.
