nn : type.
z : nn.
suc : nn -> nn.   %% comment
add : nn -> nn = [w] suc w. tm : type.
lit : tm.
inc : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval lit lit.
eval/s : eval E V -> eval (inc E) (inc V).
prog : type. done : prog.
ins : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).

compile : eval E V -> prog -> type.
ccz : compile eval/z (ins lit done).
comp_s : app C1 (ins lit done) C -> compile D1 C1 -> compile (eval/s D1) C.
f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : app C1 done C -> compile D1 C1 -> compile (ev_f1 D1) C.
dv : eval lit lit = eval/z.
