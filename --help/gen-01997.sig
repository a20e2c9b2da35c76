num : type.
nz : num.
succ : num -> num.
three : num = succ nz. m : num = succ (succ (succ (succ nz))).
colist : cotype.
cons : num -> colist -> colist.   %% comment
evens : colist = cons (succ (succ nz)) evens.
zeros : colist = cons (succ nz) a.
a : colist = a2.
a2 : colist = zeros.
zeros2 : colist = cons (succ (succ nz)) (cons (succ nz) st).
st : colist = cons (succ three) zeros2.
bad : num = succ bad.
tm : type.

ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.
evz : eval ez ez. ev_s : eval E V -> eval (es E) (es V).
instr : type.
halt : instr.

push : tm -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : {e : tm} {v : tm} eval e v -> instr -> type.
compile/z : compile _ _ evz (push ez halt).
ccs : app C1 (push ez halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). comp_t1 : app C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.   %% comment
op2 : tm -> tm -> tm.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/op2 D1 D2) C.
dv : eval (es (es ez)) (es (es ez)) = ev_s (ev_s evz).
