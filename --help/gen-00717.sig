nat : type.
o : nat.
ns : nat -> nat.
c : nat = o.

c2 : nat = ns (ns c).
three : nat = o.

add : nat -> nat = [b] ns b.
add2 : nat -> nat = [v] ns (ns (add v)).

pl : nat -> nat -> nat -> type.
pl/z : {n : nat} pl o n n.
pl_s : {m : nat} {n : nat} {p} pl m n p -> pl (ns m) n (ns p).
der : pl c2 c (ns (ns c)) = pl_s _ _ _ (pl_s o o o (pl/z _)).
dbl : nat -> nat -> type.

di : pl N N M -> dbl N M.
db : dbl (ns (ns (ns c))) (add2 (ns c2)) = di (pl_s _ _ _ (pl_s _ _ _ (pl_s _ _ _ (pl/z _)))).   %% comment
same : nat -> nat -> type. rf : {n : nat} same n n.
e : same (ns (ns three)) (ns (ns o)) = rf _.
e2 : same (ns (ns (ns o))) (ns (ns c)) = rf _.
e3 : same (ns (ns (ns three))) (ns (ns (ns o))) = rf _.
p : nat -> type.
pc : p (add (ns o)).
pq : p (add (ns c)) = pc.
