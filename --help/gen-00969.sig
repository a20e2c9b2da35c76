%% random signature, 11 declarations
nat : type. o : nat.   %% comment
succ : nat -> nat.
dbl : nat -> nat = [b] succ b.
vect : nat -> type.
nil : vect o.
vc : nat -> vect N2 -> vect (succ N2).
v : vect (succ o) = vc (succ (succ o)) nil.

eql : vect N -> vect N -> type.
eqv/r : eql V V.   %% comment
eq1 : eql (vc o nil) (vc (succ o) nil) = eqv/r.

