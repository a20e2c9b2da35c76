%% random signature, 22 declarations
num : type.
zero : num.
succ : num -> num.
one : num = succ (succ (succ zero)).
c : num = succ (succ (succ zero)).
m : num = one. f : num -> num = [b] succ b.
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.

depth : exp -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
depth/lam : ({x : exp} depth x (succ zero) -> depth (F x) N) -> depth (fn F) (succ N).
d : depth (fn ([y] at (fn ([q] q)) y)) (succ m) = depth/lam ([y] [h] sa (depth/lam ([q] [g] g)) h).

term1 : exp = fn ([y] at (fn ([q] q)) y).
ex : depth term1 (succ one) = depth/lam ([y] [h] sa (depth/lam ([q] [g] g)) h).
ex2 : depth (fn ([v] v)) (succ (succ zero)) = depth/lam ([v] [h] h).
lab : num -> type.
mk : {x} lab x. chk : {y} lab y -> type.
used : chk _ (mk (succ (succ (succ zero)))).
hx : lab _.
