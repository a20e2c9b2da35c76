nat : type.
z : nat.
ns : nat -> nat.
sum : nat -> nat -> nat -> type. sum_z : sum z N N.
sum_s : sum M N P -> sum (ns M) N (ns P).
sum2 : sum z (ns (ns (ns z))) (ns (ns (ns z))) = sum_z.
twice : nat -> nat -> type. di : sum N N M -> twice N M.
db : twice (ns (ns (ns z))) (ns (ns (ns (ns (ns (ns z)))))) = di (sum_s (sum_s (sum_s sum_z))).
vect : nat -> type.
nil : vect z.
cons : nat -> vect N -> vect (ns N).
w : vect (ns (ns (ns z))) = cons (ns (ns z)) (cons (ns z) (cons z nil)).
pair : vect (ns (ns (ns z))) = cons z (cons (ns z) (cons (ns z) nil)).
app : {m : nat} {j : nat} {p : nat} vect m -> vect j -> vect p -> type.   %% comment
cat/n : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
cat1 : app _ _ _ (cons z nil) (cons (ns (ns z)) (cons (ns (ns z)) nil)) (cons z (cons (ns (ns z)) (cons (ns (ns z)) nil))) = cat/c cat/n.
grow : {m : nat} vect m -> vect (ns m) = [m] [v] cons (ns z) v.
pushed : vect (ns (ns z)) = grow (ns z) (cons z nil).
