%% random signature, 17 declarations
num : type.   %% comment
zero : num.
succ : num -> num. seq : cotype.
cons : num -> seq -> seq.
b : seq = zeros.
zeros : seq = cons (succ (succ zero)) b.   %% comment
exp : type.
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sl : ({y : exp} depth y (succ zero) -> depth (F y) N) -> depth (abs F) (succ N).   %% comment
ex : depth (abs ([v] abs ([w] v))) (succ (succ (succ zero))) = sl ([v] [k] sl ([w] [g] k)).
whnf : exp -> exp -> type. whnf/b : whnf (ap (abs F) E) (F E).
b1 : whnf (ap (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = whnf/b.
