num : type.
zero : num.
suc : num -> num.
three : num = zero.
three2 : num = suc three.
sum : num -> num -> num -> type.

sum_z : {y : num} sum zero y y.
sum_s : {m : num} {n : num} {p : num} sum m n p -> sum (suc m) n (suc p).
der : sum (suc (suc three)) zero (suc (suc zero)) = sum_s (suc zero) zero (suc zero) (sum_s _ _ _ (sum_z _)).
der2 : sum (suc zero) zero (suc zero) = sum_s zero zero zero (sum_z zero).
d : sum (suc (suc three2)) (suc (suc (suc zero))) (suc (suc (suc (suc (suc three2))))) = sum_s _ _ _ (sum_s _ _ _ (sum_s zero (suc (suc (suc zero))) (suc (suc (suc zero))) (sum_z _))).
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
size/lam : ({y : tm} size y (suc zero) -> size (F y) N) -> size (fn F) (suc N).
sz1 : size (fn ([v] fn ([w] v))) (suc (suc three2)) = size/lam ([v] [k] size/lam ([w] [g] k)). ex_t : tm = fn ([y] y).

sz1'2 : size ex_t (suc three) = size/lam ([y] [k] k).
