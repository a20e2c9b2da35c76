nat : type.
o : nat.
ns : nat -> nat.
sum : nat -> nat -> nat -> type.
sum/z : {y : nat} sum o y y.
sum/s : {m : nat} {n : nat} {p : nat} sum m n p -> sum (ns m) n (ns p).
sum2 : sum (ns o) (ns (ns o)) (ns (ns (ns o))) = sum/s _ _ _ (sum/z _). exp : type.
fn : (exp -> exp) -> exp. apply : exp -> exp -> exp.
size : exp -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1).
sl : ({x} size x (ns o) -> size (F x) N) -> size (fn F) (ns N).
ex : size (fn ([v] apply v v)) (ns (ns (ns o))) = sl ([v] [k] sz/a k k).
sz1 : size (fn ([v] fn ([w] v))) (ns (ns (ns o))) = sl ([v] [k] sl ([w] [g] k)). 