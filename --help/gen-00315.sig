nat : type.
o : nat.
suc : nat -> nat.
three : nat = suc (suc (suc (suc o))).
m : nat = suc o.
f : nat -> nat = [y] suc (suc y).
plus2 : nat -> nat = [v] suc (suc (f v)).
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
sz : term -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/l : ({x : term} sz x (suc o) -> sz (F x) N) -> sz (fn F) (suc N).

sz1 : sz (fn ([y] y)) (suc (suc o)) = sz/l ([y] [k] k). sz1'2 : sz (fn ([y] at y y)) (suc (suc m)) = sz/l ([y] [k] sz/a k k).
ex : sz (fn ([v] v)) (suc m) = sz/l ([v] [k] k).
same : nat -> nat -> type.
refl : {n : nat} same n n.
q : same three three = refl (suc (suc (suc (suc o)))).
q2 : same (suc (suc m)) (suc (suc (suc o))) = refl _.
e : same (suc (suc (suc (suc o)))) three = refl (suc (suc (suc (suc o)))).
p : nat -> type.   %% comment
pp : p o. pq : p o = pp. 