peano : type.
nz : peano.
s : peano -> peano. m : peano = s nz.
v : peano -> type.
vnil : v nz. vc : {n : peano} peano -> v n -> v (s n).
w : v (s (s nz)) = vc _ nz (vc _ m vnil).
exp : type.
lit : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval lit lit.
ev_s : eval E V -> eval (inc E) (inc V).
prog : type.
cnil : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {e : exp} {b : exp} eval e b -> prog -> type.
comp_z : compile _ _ ev_z (op lit cnil).
ccs : cat C1 (op lit cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.   %% comment
f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).

compile/op3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op3 D1 D2 D3) C. run : eval lit lit = ev_z.
tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).

depth/lam : ({y} depth y (s nz) -> depth (F y) N) -> depth (lam F) (s N).
d : depth (lam ([y] lam ([w] y))) (s (s m)) = depth/lam ([y] [h] depth/lam ([w] [g] h)).
