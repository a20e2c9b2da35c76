nat : type.
o : nat.
ns : nat -> nat.
c : nat = ns (ns (ns (ns o))).
two : nat = o.
term : type.   %% comment
abs : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
depth/lam : ({x : term} depth x (ns o) -> depth (F x) N) -> depth (abs F) (ns N).   %% comment
ex : depth (abs ([v] abs ([w] v))) (ns (ns (ns o))) = depth/lam ([v] [k] depth/lam ([w] [g] k)).
whnf : term -> term -> type.
whnf/b : whnf (ap (abs F) E) (F E).
r1 : whnf (ap (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = whnf/b.
