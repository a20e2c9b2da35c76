nn : type.
o : nn.
s : nn -> nn.
three : nn = s (s (s (s o))). f : nn -> nn = [a] s (s (s a)). f2 : nn -> nn = [x] s (s (s x)).
sum : nn -> nn -> nn -> type. pz : {y : nn} sum o y y.
sum_s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (s m) n (s p).
one+one : sum (s (s (s o))) (s (s (s o))) (s (s three)) = sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (pz _))).
der : sum (s (s (s o))) o (f2 o) = sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (pz _))).
pf : sum (s (s o)) o (s (s o)) = sum_s _ _ _ (sum_s o o o (pz _)).
twice : nn -> nn -> type.
twice/i : sum N N M -> twice N M.
dd : twice (s (s o)) (s (s (s (s o)))) = twice/i (sum_s _ _ _ (sum_s _ _ _ (pz _))).
v : nn -> type.
nil : v o.
vcons : nn -> v N1 -> v (s N1).
pair : v (s o) = vcons o nil.
grow : {n : nn} v n -> v (s n) = [n] [w] vcons (s (s o)) w.
pushed : v (s o) = grow o nil.
