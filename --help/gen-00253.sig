nat : type. zero : nat.
s : nat -> nat.
k : nat = s (s (s (s zero))).
f : nat -> nat = [v] s v.
inc : nat -> nat = [y] s (f y).
add : nat -> nat -> nat -> type.
pz : {n : nat} add zero n n. add_s : {m : nat} {n : nat} {p : nat} add m n p -> add (s m) n (s p).
der : add (s zero) (s (s (s zero))) k = add_s _ _ _ (pz _).
sum : add (f zero) (s zero) (inc zero) = add_s zero (s zero) (s zero) (pz _).
sum2 : add (f (inc zero)) (s zero) (s (s (s (s zero)))) = add_s (s (s zero)) (s zero) (s (s (s zero))) (add_s _ _ _ (add_s _ _ _ (pz _))). vec : nat -> type.
vn : vec zero.
cons : nat -> vec Nx -> vec (s Nx).
w : vec zero = vn. v : vec (s (s (s zero))) = cons (s (s zero)) (cons (s zero) (cons zero vn)). cat : {m : nat} {n : nat} {p : nat} vec m -> vec n -> vec p -> type.
an : cat zero N N vn V V.
cat/cons : cat M N P V W U -> cat (s M) N (s P) (cons X V) W (cons X U). ap : cat zero zero zero vn vn vn = an. tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.

size : tm -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).   %% comment
sz/l : ({y : tm} size y (s zero) -> size (F y) N) -> size (abs F) (s N).
d : size (abs ([y] abs ([w] y))) (s (s (s zero))) = sz/l ([y] [h] sz/l ([w] [g] h)).

