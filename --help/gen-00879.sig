nat : type.
zero : nat.
s : nat -> nat.
term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sz/l : ({x : term} sz x (s zero) -> sz (F x) N) -> sz (lam F) (s N).
ex_t : term = lam ([v] lam ([w] v)).   %% comment
sz1 : sz ex_t (s (s (s zero))) = sz/l ([v] [k] sz/l ([w] [g] k)).
id : nat -> nat -> type.
refl : id N N.
e : id zero zero = refl.
e2 : id (s (s zero)) (s (s zero)) = refl.
lab : nat -> type. mk : {x} lab x.

holds : {m} lab m -> type.
hd : holds _ (mk (s zero)).
hx : lab _.
