num : type.
nz : num.
suc : num -> num.
three : num = suc (suc (suc nz)).
one : num = suc (suc nz).
c : num = three.
colist : cotype.   %% comment
sc : num -> colist -> colist.
a : colist = sc (suc (suc nz)) a. ones : colist = sc nz a2.
a2 : colist = ones.

tm : type.
ez : tm.
es : tm -> tm. eval : tm -> tm -> type. evz : eval ez ez.
eval/s : eval E V -> eval (es E) (es V).
instr : type.
halt : instr.
ins : tm -> instr -> instr. app : instr -> instr -> instr -> type.
app_nil : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).

cc : eval E V -> instr -> type.
ccz : cc evz (ins ez halt). ccs : app C1 (ins ez halt) C -> cc D1 C1 -> cc (eval/s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : app C1 halt C -> cc D1 C1 -> cc (ev_t1 D1) C.
run : eval ez ez = evz.
