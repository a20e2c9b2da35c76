nat : type.
z : nat.
s : nat -> nat.
k : nat = s (s z).
one : nat = z.

vec : nat -> type.
vn : vec z.
cons : nat -> vec N -> vec (s N). pair : vec one = vn.
cat : {i : nat} {j : nat} {p : nat} vec i -> vec j -> vec p -> type.   %% comment
cat/nil : cat z N N vn V V.
cat/cons : cat M N P V W U -> cat (s M) N (s P) (cons X V) W (cons X U).
cat1 : cat (s z) one (s z) (cons (s (s z)) vn) vn (cons (s (s z)) vn) = cat/cons cat/nil.
eqv : vec N -> vec N -> type.
er : {n : nat} {w} eqv w w.
ev : eqv (cons z (cons (s one) vn)) (cons z (cons (s one) vn)) = er _ _.
push : {m : nat} vec m -> vec (s m) = [m] [w] cons (s z) w.
gv : vec (s one) = push z vn.
