peano : type.
zero : peano.
ns : peano -> peano. m : peano = ns zero.
one : peano = ns (ns (ns zero)).
dbl : peano -> peano = [x] ns (ns x).
tm : type.   %% comment
lit : tm.   %% comment
inc : tm -> tm.
eval : tm -> tm -> type.

ev_z : eval lit lit.   %% comment
evs : eval E V -> eval (inc E) (inc V).
prog : type. cnil : prog.

push : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat cnil C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : tm} {b : tm} eval a b -> prog -> type. compile/z : compile _ _ ev_z (push lit cnil).
ccs : cat C1 (push lit cnil) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : tm -> tm.

ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
op2 : tm -> tm -> tm.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2). compile/op2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/op2 D1 D2) C.
dv : eval (inc lit) (inc lit) = evs ev_z.
