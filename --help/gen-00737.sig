num : type.
nz : num.
suc : num -> num.
vec : num -> type.

vn : vec nz.
cons : num -> vec N -> vec (suc N).
w : vec (suc (suc nz)) = cons nz (cons (suc (suc nz)) vn).
ys : vec (suc (suc (suc nz))) = cons (suc nz) (cons nz (cons (suc nz) vn)).
same : {n : num} vec n -> vec n -> type.
eqv/r : same _ V V.
ev : same _ vn vn = eqv/r. tm : type. ez : tm.
inc : tm -> tm. eval : tm -> tm -> type.
evz : eval ez ez. ev_s : eval E V -> eval (inc E) (inc V).
code : type.
halt : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
app_nil : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : eval E V -> code -> type.
compile/z : compile evz (ins ez halt).
ccs : app C1 (ins ez halt) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : tm -> tm.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). compile/t1 : app C1 halt C -> compile D1 C1 -> compile (eval/t1 D1) C.
run : eval ez ez = evz.
