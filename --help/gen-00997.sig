nat : type.
zero : nat.   %% comment
ns : nat -> nat.

list : nat -> type. vnil : list zero. cons : {m : nat} nat -> list m -> list (ns m).
v : list zero = vnil.
pair : list (ns (ns (ns zero))) = cons _ (ns (ns zero)) (cons _ zero (cons zero (ns (ns zero)) vnil)).
tm : type.
ez : tm. inc : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev ez ez.

ev_s : ev E V -> ev (inc E) (inc V). prog : type.
cnil : prog.

op : tm -> prog -> prog.   %% comment
conc : prog -> prog -> prog -> type.

conc/n : conc cnil C C.

conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3). cc : {a : tm} {b : tm} ev a b -> prog -> type.
cc/z : cc _ _ ev_z (op ez cnil).
cc/s : conc C1 (op ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
t1 : tm -> tm.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev/t1 D1) C. f2 : tm -> tm -> tm.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
cc/f2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C.
dv : ev ez ez = ev_z.
