%% random signature, 26 declarations
nn : type.
zero : nn.
succ : nn -> nn.
c : nn = succ (succ (succ zero)).
c2 : nn = succ c.
three : nn = succ (succ (succ (succ zero))).
plus2 : nn -> nn = [b] succ (succ b).
add : nn -> nn -> nn -> type.

pz : add zero N N.
ps : add M N P -> add (succ M) N (succ P).
d : add zero c (succ (succ (succ zero))) = pz.
d2 : add c (plus2 (succ zero)) (succ (succ (succ (succ (succ (succ zero)))))) = ps (ps (ps pz)).
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sz/l : ({y} depth y (succ zero) -> depth (F y) N) -> depth (abs F) (succ N).
ex_t : term = abs ([y] ap y y).
ex : depth ex_t (plus2 (succ zero)) = sz/l ([y] [h] depth/ap h h).
sz1 : depth (abs ([v] v)) (succ (succ zero)) = sz/l ([v] [h] h).
ex2 : depth (abs ([y] ap y y)) (succ (succ (succ zero))) = sz/l ([y] [h] depth/ap h h).
eq : nn -> nn -> type.
eq/refl : {m : nn} eq m m.
eq1 : eq (plus2 (plus2 zero)) (succ (succ (succ (succ zero)))) = eq/refl _.
eq1'2 : eq zero zero = eq/refl _.
