nat : type.
z : nat.
s : nat -> nat.
two : nat = z.
inc : nat -> nat = [v] s v.
vect : nat -> type.
vnil : vect z.
cons : nat -> vect N -> vect (s N). xs : vect (s two) = cons two vnil.   %% comment
v : vect (s (s two)) = cons (s (s z)) (cons two vnil).
app : {i : nat} {n : nat} {p : nat} vect i -> vect n -> vect p -> type.
app/nil : app z N N vnil V V.
cat/c : app M N P V W U -> app (s M) N (s P) (cons X V) W (cons X U).
ap : app _ _ _ vnil vnil vnil = app/nil.   %% comment
