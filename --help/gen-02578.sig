num : type. o : num.
s : num -> num.
sum : num -> num -> num -> type.
sum_z : {n : num} sum o n n.
sum_s : {m : num} {n : num} {p : num} sum m n p -> sum (s m) n (s p).
d : sum (s (s (s o))) (s o) (s (s (s (s o)))) = sum_s _ _ _ (sum_s (s o) (s o) (s (s o)) (sum_s _ _ _ (sum_z _))).
sum2 : sum (s (s o)) o (s (s o)) = sum_s (s o) o (s o) (sum_s _ _ _ (sum_z _)).
twice : num -> num -> type.
di : sum N N M -> twice N M.

dd : twice (s (s o)) (s (s (s (s o)))) = di (sum_s _ _ _ (sum_s _ _ _ (sum_z _))).
colist : cotype.
scons : num -> colist -> colist.
zeros : colist = scons o b. b : colist = scons (s (s o)) st.
st : colist = scons (s o) zeros. exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).

depth/lam : ({y : exp} depth y (s o) -> depth (F y) N) -> depth (lam F) (s N).
ex : depth (lam ([v] v)) (s (s o)) = depth/lam ([v] [k] k).
sz1 : depth (lam ([y] lam ([w] y))) (s (s (s o))) = depth/lam ([y] [k] depth/lam ([w] [g] k)).
sz1'2 : depth (lam ([y] at (lam ([q] q)) y)) (s (s (s (s o)))) = depth/lam ([y] [k] sa (depth/lam ([q] [g] g)) k). 