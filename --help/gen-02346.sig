%% random signature, 25 declarations
peano : type.
o : peano.
ns : peano -> peano. tm : type.
lit : tm.
inc : tm -> tm.   %% comment
eval : tm -> tm -> type.

ev_z : eval lit lit.   %% comment
eval/s : eval E V -> eval (inc E) (inc V). prog : type.
done : prog.
op : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc done C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : eval E V -> prog -> type.
ccz : comp ev_z (op lit done).
comp/s : conc C1 (op lit done) C -> comp D1 C1 -> comp (eval/s D1) C.

t1 : tm -> tm.

eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> comp D1 C1 -> comp (eval/t1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V2 V1).
comp/op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
dv : eval (inc (inc lit)) (inc (inc lit)) = eval/s (eval/s ev_z).
