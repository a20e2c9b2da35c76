num : type.
nz : num.

succ : num -> num. three : num = succ (succ nz).
plus2 : num -> num = [x] succ (succ (succ x)).
dbl : num -> num = [x] succ (succ (succ (plus2 x))).   %% comment
stream : cotype.
scons : num -> stream -> stream. evens : stream = scons (succ (succ nz)) evens.
bad : num = succ bad.
exp : type.
lit : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
evz : ev lit lit.
ev_s : ev E V -> ev (inc E) (inc V).
prog : type.
halt : prog.
op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.   %% comment
app/n : app halt C C. app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : {a : exp} {v : exp} ev a v -> prog -> type. comp_z : compile _ _ evz (op lit halt).
compile/s : app C1 (op lit halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : app C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev/t1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
dv : ev (inc lit) (inc lit) = ev_s evz. term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
sz/l : ({x : term} depth x (succ nz) -> depth (F x) N) -> depth (lam F) (succ N).
d : depth (lam ([v] apply (lam ([q] q)) v)) (succ (succ three)) = sz/l ([v] [k] sa (sz/l ([q] [g] g)) k).
