num : type.
zero : num.   %% comment
suc : num -> num.
tm : type.
zz : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval zz zz.   %% comment
eval/s : eval E V -> eval (ss E) (ss V).   %% comment
prog : type.
cnil : prog.
op : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app cnil C C. app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : eval E V -> prog -> type.
comp_z : compile evz (op zz cnil).
compile/s : app C1 (op zz cnil) C -> compile D1 C1 -> compile (eval/s D1) C.
op1 : tm -> tm. eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).

comp_op1 : app C1 cnil C -> compile D1 C1 -> compile (eval/op1 D1) C.
dv : eval (ss (ss zz)) (ss (ss zz)) = eval/s (eval/s evz). id : num -> num -> type.
id/refl : id N N.
eq1 : id (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = id/refl.

pf : id (suc (suc (suc zero))) (suc (suc (suc zero))) = id/refl.
