%% random signature, 29 declarations
nn : type.
zero : nn.
suc : nn -> nn.
tm : type.
zz : tm.
ss : tm -> tm.
eval : tm -> tm -> type.

ev_z : eval zz zz. ev_s : eval E V -> eval (ss E) (ss V).
prog : type.
cnil : prog.
op : tm -> prog -> prog.
conc : prog -> prog -> prog -> type. conc/n : conc cnil C C.

conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : eval E V -> prog -> type.
comp_z : comp ev_z (op zz cnil).
comp/s : conc C1 (op zz cnil) C -> comp D1 C1 -> comp (ev_s D1) C. op1 : tm -> tm.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> comp D1 C1 -> comp (eval/op1 D1) C.   %% comment
dv : eval (ss zz) (ss zz) = ev_s ev_z. id : nn -> nn -> type.
refl : {n : nn} id n n.
pf : id (suc (suc (suc zero))) (suc (suc (suc zero))) = refl (suc (suc (suc zero))).
eq1 : id (suc (suc zero)) (suc (suc zero)) = refl _.
e : id (suc (suc (suc zero))) (suc (suc (suc zero))) = refl _.
h : nn -> nn = [b] suc (suc zero). def : nn -> nn -> nn = [w] [b] h zero.   %% comment
