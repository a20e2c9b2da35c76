num : type.
zero : num.
s : num -> num.
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
sz/l : ({x : exp} depth x (s zero) -> depth (F x) N) -> depth (fn F) (s N).
d : depth (fn ([y] at y y)) (s (s (s zero))) = sz/l ([y] [k] sz/a k k).
term1 : exp = fn ([y] y).
ex : depth term1 (s (s zero)) = sz/l ([y] [k] k).   %% comment
red : exp -> exp -> type.
rb : red (at (fn F) E) (F E).
r1 : red (at (fn ([y] y)) (fn ([q] q))) (at (fn ([q] q)) (fn ([q] q))) = rb.
id : num -> num -> type.
rf : id N N.
e : id (s (s (s zero))) (s (s (s zero))) = rf.
eq1 : id (s zero) (s zero) = rf.
q : id (s (s zero)) (s (s zero)) = rf.
tag : num -> type.
lbl : {x : num} tag x.
chk : {y} tag y -> type.
used : chk _ (lbl zero). 