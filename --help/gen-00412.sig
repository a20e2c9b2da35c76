num : type. zero : num.

s : [x] num -> num.
sum : num -> num -> num -> type.
sum/z : {y : num} sum zero y y.
ps : {m : num} {n : num} {p} sum m n p -> sum (s m) n (s p).
d : sum zero (s (s zero)) (s (s zero)) = sum/z _.
sum2 : sum zero zero zero = sum/z _.

twice : num -> num -> type.

twice/i : sum N1 N1 M -> twice N1 M.   %% comment
dd : twice (s (s (s zero))) (s (s (s (s (s (s zero)))))) = twice/i (ps (s (s zero)) (s (s (s zero))) (s (s (s (s (s zero))))) (ps _ _ _ (ps _ _ _ (sum/z (s (s (s zero))))))).
exp : type.
lam : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sl : ({x} depth x (s zero) -> depth (F x) N) -> depth (lam F) (s N).
sz1 : depth (lam ([y] lam ([w] y))) (s (s (s zero))) = sl ([y] [h] sl ([w] [g] h)). 