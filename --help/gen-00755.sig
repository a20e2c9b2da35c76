nat : type.
zero : nat. suc : nat -> nat.
one : nat = suc zero.
three : nat = zero.
plus2 : nat -> nat = [a : nat] suc (suc a).
tm : type.
lit : tm. ss : tm -> tm.
ev : tm -> tm -> type.
evz : ev lit lit.
ev/s : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog.
push : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : {a : tm} {b : tm} ev a b -> prog -> type.
ccz : comp _ _ evz (push lit done).
comp/s : app C1 (push lit done) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
op1 : tm -> tm.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev/op1 D1) C.
run : ev (ss lit) (ss lit) = ev/s evz.
