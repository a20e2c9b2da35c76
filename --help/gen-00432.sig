nat : type.
z : nat.
s : nat -> nat.
two : nat = s (s (s (s z))).

three : nat = s (s (s z)).
three2 : nat = s z.
plus2 : nat -> nat = [a] s a.
v : nat -> type.
vnil : v z.
cons : nat -> v N -> v (s N).

ys : v (s (s z)) = cons (s three2) (cons z vnil).   %% comment
app : {m : nat} {j : nat} {k : nat} v m -> v j -> v k -> type.
an : app _ _ _ vnil V V.
ac : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
apd : app (s three2) z (s three2) (cons z (cons (s z) vnil)) vnil (cons z (cons (s z) vnil)) = ac (ac an). same : {n : nat} v n -> v n -> type.
er : unknownname _ V V.
e : same _ (cons z (cons three2 vnil)) (cons z (cons three2 vnil)) = er.
