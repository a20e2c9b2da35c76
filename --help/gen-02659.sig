%% random signature, 23 declarations
nn : type.
zero : nn. suc : nn -> nn.
three : nn = suc (suc (suc (suc zero))). three2 : nn = zero.
add : nn -> nn -> nn -> type.
add_z : {n : nn} add zero n n.
add/s : {m : nn} {n : nn} {p : nn} add m n p -> add (suc m) n (suc p).
d : add zero (suc (suc (suc zero))) (suc (suc (suc three2))) = add_z _.
one+one : add zero (suc (suc (suc zero))) (suc (suc (suc zero))) = add_z _.
twice : nn -> nn -> type.
di : add N N M -> twice N M.
dd : twice (suc (suc three2)) three = di (add/s _ _ _ (add/s _ _ _ (add_z _))).
tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sl : ({x} sz x (suc zero) -> sz (F x) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([v] apply (fn ([q] q)) v)) (suc (suc (suc (suc zero)))) = sl ([v] [k] sz/a (sl ([q] [g] g)) k).
ex : sz (fn ([y] y)) (suc (suc three2)) = sl ([y] [k] k).
ex_t : tm = fn ([y] fn ([w] y)).
sz1'2 : sz ex_t (suc (suc (suc three2))) = sl ([y] [k] sl ([w] [g] k)).
