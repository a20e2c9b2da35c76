nat : type.
o : nat.
ns : nat -> nat.
m : nat = ns (ns o).   %% comment
k : nat = ns (ns o).
f : nat -> nat = [y] ns (ns y).
tm : type.
ez : tm.

ss : tm -> tm.
eval : tm -> tm -> type.   %% comment
ev_z : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V). code : type.
done : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {e : tm} {v : tm} eval e v -> code -> type.   %% comment
comp_z : cc _ _ ev_z (push ez done).
comp_s : conc C1 (push ez done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : tm -> tm.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 E1).
cc/op1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.
ev1 : eval (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s ev_z).
g : nat -> nat = [a] a.
g2 : nat = ns (g o).
def : nat = ns (g g2) o.
