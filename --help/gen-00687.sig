%% random signature, 30 declarations
num : type.
zero : num.
s : num -> num. exp : type.
zz : exp.
ss : exp -> exp.
step : exp -> exp -> type.
evz : step zz zz.   %% comment
step/s : step E V -> step (ss E) (ss V).
instr : type.
halt : instr.
op : exp -> instr -> instr.
app : instr -> instr -> instr -> type. app/n : app halt C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : step E V -> instr -> type.
compile/z : compile evz (op zz halt).
comp_s : app C1 (op zz halt) C -> compile D1 C1 -> compile (step/s D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1). comp_f1 : app C1 halt C -> compile D1 C1 -> compile (step/f1 D1) C.
run : step (ss zz) (ss zz) = step/s evz.
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.   %% comment
size : tm -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sl : ({x : tm} size x (s zero) -> size (F x) N) -> size (lam F) (s N).
ex : size (lam ([y] ap (lam ([q] q)) y)) (s (s (s (s zero)))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).
sz1 : size (lam ([v] ap (lam ([q] q)) v)) (s (s (s (s zero)))) = sl ([v] [h] sz/a (sl ([q] [g] g)) h).
