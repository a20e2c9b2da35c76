%% random signature, 13 declarations
nat : type.
o : nat.
succ : nat -> nat.
two : nat = succ (succ (succ o)).
k : nat = two.
one : nat = succ o.
vect : nat -> type.
nil : vect o.
vcons : nat -> vect N -> vect (succ N).
pair : vect (succ one) = vcons o (vcons (succ o) nil).
w : vect (succ o) = vcons (succ o) nil.
push : {n : nat} vect n -> vect (succ n) = [n] [v] vcons (succ (succ o)) v. p1 : vect (succ o) = push o nil.
