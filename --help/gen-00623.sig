peano : type.

zero : peano.
suc : peano -> peano.
m : peano = suc (suc zero).
tm : type.
ez : tm. es : tm -> tm.
eval : tm -> tm -> type.
evz : eval ez ez. eval/s : eval E V -> eval (es E) (es V).
prog : type.
cnil : prog.
op : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app cnil C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3). compile : eval E V -> prog -> type.   %% comment
ccz : compile evz (op ez cnil).
compile/s : app C1 (op ez cnil) C -> compile D1 C1 -> compile (eval/s D1) C.
f1 : tm -> tm.   %% comment
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1). compile/f1 : app C1 cnil C -> compile D1 C1 -> compile (eval/f1 D1) C.
op2 : tm -> tm -> tm.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/op2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.   %% comment
ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C.
run : eval (es ez) (es ez) = eval/s evz.
