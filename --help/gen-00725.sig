nat : type.
z : nat.
suc : nat -> nat.
plus2 : nat -> nat = [y] suc y.
add : nat -> nat -> nat -> type.
add_z : {y : nat} add z y y.
add/s : {m : nat} {n : nat} {p : nat} add m n p -> add (suc m) n (suc p).
sum : add (suc (suc z)) (suc (suc (suc z))) (suc (suc (suc (suc (suc z))))) = add/s _ _ _ (add/s _ _ _ (add_z _)).
v : nat -> type.
vn : v z.
vcons : nat -> v N -> v (suc N). v2 : v (suc (suc z)) = vcons (suc z) (vcons z vn).
v3 : v (plus2 z) = vcons z vn.
append : {i : nat} {n : nat} {p : nat} v i -> v n -> v p -> type.
append/nil : append z N N vn V V.
cat/c : append M N P V W U -> append (suc M) N (suc P) (vcons X V) W (vcons X U).
apd : append _ _ _ vn (vcons z vn) (vcons z (vcons z vn)) = append/nil.

exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nat -> type.

sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1). sz/lam : ({x : exp} sz x (suc z) -> sz (F x) N) -> sz (abs F) (suc N).
sz1 : sz (abs ([y] abs ([w] y))) (suc (suc (suc z))) = sz/lam ([y] [k] sz/lam ([w] [g] k)).
ex : sz (abs ([y] y)) (suc (suc z)) = sz/lam ([y] [k] k).
