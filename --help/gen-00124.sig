nat : type. o : nat.
s : nat -> nat.
id : nat -> nat -> type.
rf : id N N.
pf : id (s (s (s (s o)))) (s (s (s (s o)))) = rf.

g : nat -> nat = [y] s (s (s o)).

g2 : nat -> nat = [b] o.
h : nat -> nat -> nat = [w] [w] s (s (g o)).
