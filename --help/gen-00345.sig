%% random signature, 13 declarations
nat : type.
o : nat.
s : nat -> nat.
three : nat = s (s o).
k : nat = o.
colist : cotype.
cons : nat -> colist -> colist. evens : colist = cons (s o) evens.
iter : nat -> colist = [n] cons n (iter (s n)).
nats : colist = iter o.
wrap : colist -> colist = [x] cons o x.
h : colist = wrap h.

inf : nat = s inf. 