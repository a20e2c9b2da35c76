peano : type.
o : peano.
succ : peano -> peano.
plus2 : peano -> peano = [w] succ (succ (succ w)).
add : peano -> peano -> peano -> type.   %% comment
add/z : {n} add o n n.
add/s : {m : peano} {n : peano} {p : peano} add m n p -> add (succ m) n (succ p).

pf : add (succ (succ (succ o))) (succ (succ o)) (plus2 (succ (succ o))) = add/s _ _ _ (add/s (succ o) (succ (succ o)) (succ (succ (succ o))) (add/s o (succ (succ o)) (succ (succ o)) (add/z (succ (succ o))))). dbl : peano -> peano -> type.
di : add N N M -> dbl N M.
db : dbl (succ (succ o)) (succ (succ (succ (succ o)))) = di (add/s _ _ _ (add/s _ _ _ (add/z _))).
exp : type.   %% comment
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
size : exp -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
size/lam : ({x} size x (succ o) -> size (F x) N) -> size (abs F) (succ N).
ex : size (abs ([y] ap y y)) (plus2 o) = size/lam ([y] [k] sz/a k k).
ex2 : size (abs ([v] abs ([w] v))) (plus2 o) = size/lam ([v] [k] size/lam ([w] [g] k)).
lab : peano -> type.
lbl : {x} lab x.
chk : {m} lab m -> type.
hd : chk _ (lbl (succ o)).
