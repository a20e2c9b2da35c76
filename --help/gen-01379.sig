nat : type. z : nat.   %% comment
ns : nat -> nat.
dbl : nat -> nat = [w : nat] ns w.
plus2 : nat -> nat = [y] ns (ns y).
tm : type. ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval ez ez.
ev_s : eval E V -> eval (es E) (es V). code : type.
done : code.
ins : tm -> code -> code.
cat : code -> code -> code -> type.
apn : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : {e : tm} {b : tm} eval e b -> code -> type.
ccz : comp _ _ ev_z (ins ez done).
comp_s : cat C1 (ins ez done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
op1 : tm -> tm.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
ev1 : eval (es ez) (es ez) = ev_s ev_z.
h : nat -> nat = [x] z.
