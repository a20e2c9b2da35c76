nat : type.
z : nat.
ns : nat -> nat. exp : type.   %% comment
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp. size : exp -> nat -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1).
sz/l : ({x} size x (ns z) -> size (F x) N) -> size (fn F) (ns N).
sz1 : size (fn ([y] y)) (ns (ns z)) = sz/l ([y] [k] k).
sz1'2 : size (fn ([y] y)) (ns (ns z)) = sz/l ([y] [k] k).
ex : size (fn ([v] v)) (ns (ns z)) = sz/l ([v] [k] k).
