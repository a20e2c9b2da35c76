nat : type.   %% comment
z : nat. s : nat -> nat.
three : nat = s z.
k : nat = z.
sum : nat -> nat -> nat -> type.
sum/z : sum z N N.   %% comment
ps : sum M N P -> sum (s M) N (s P).
sum2 : sum (s k) (s (s (s z))) (s (s (s (s z)))) = ps sum/z.
der : sum (s (s (s z))) (s z) (s (s (s (s k)))) = ps (ps (ps sum/z)).
one+one : sum (s (s (s z))) (s (s (s k))) (s (s (s (s (s three))))) = ps (ps (ps sum/z)).
vec : nat -> type. nil : vec z.
vcons : nat -> vec N -> vec (s N).
pair : vec (s (s z)) = vcons (s k) (vcons (s (s z)) nil).

w : vec (s (s k)) = vcons (s (s k)) (vcons k nil). same : {m : nat} vec m -> vec m -> type.
er : {n : nat} {v} same n v v.
eq1 : same _ (vcons (s z) (vcons (s (s k)) nil)) (vcons (s z) (vcons (s (s k)) nil)) = er _ _.
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> nat -> type. sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sl : ({x} size x (s z) -> size (F x) N) -> size (abs F) (s N).
d : size (abs ([v] v)) (s (s z)) = sl ([v] [h] h).
vd : nat -> type.
impl2 : vd N = impl2.
