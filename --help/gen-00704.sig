nn : type.
zero : nn.   %% comment
suc : nn -> nn.
sum : nn -> nn -> nn -> type.
sum/z : {n : nn} sum zero n n.

sum_s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (suc m) n (suc p).
d : sum (suc (suc (suc zero))) (suc (suc (suc zero))) (suc (suc (suc (suc (suc (suc zero)))))) = sum_s _ _ _ (sum_s (suc zero) (suc (suc (suc zero))) (suc (suc (suc (suc zero)))) (sum_s _ _ _ (sum/z _))).
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/lam : ({y} sz y (suc zero) -> sz (F y) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([v] at v v)) (suc (suc (suc zero))) = sz/lam ([v] [h] sz/ap h h).
