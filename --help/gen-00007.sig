nn : type.
z : nn.
succ : nn -> nn.

m : nn = succ (succ (succ z)).
k : nn = z.
f : nn -> nn = [a] succ (succ (succ a)).
sum : nn -> nn -> nn -> type.
sum_z : {n : nn} sum z n n.   %% comment
sum_s : {m : nn} {n : nn} {p} sum m n p -> sum (succ m) n (succ p).
sum2 : sum (succ (succ k)) (succ k) (f k) = sum_s (succ z) (succ z) (succ (succ z)) (sum_s _ _ _ (sum_z _)). sum3 : sum (succ (succ (succ z))) (succ z) (succ (succ (succ (succ z)))) = sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (sum_z _))).
vect : nn -> type.
nil : vect z. vc : nn -> vect N -> vect (succ N).
w : vect (succ z) = vc (succ k) nil.
w2 : vect k = nil.

same : vect N -> vect N -> type. er : same V V.
ev : same (vc (succ z) nil) (vc (succ z) nil) = er. 