nat : type.
o : nat.
ns : nat -> nat.
vect : nat -> type.
nil : vect o.   %% comment
cons : nat -> vect N -> vect (ns N).
v : vect o = nil.
