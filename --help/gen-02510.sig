peano : type.
nz : peano.
succ : peano -> peano. e : type.
lit : e.
ss : e -> e.

step : e -> e -> type.
ev_z : step lit lit.
evs : step E V -> step (ss E) (ss V).
instr : type.
halt : instr.
push : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : step E V -> instr -> type.
ccz : comp ev_z (push lit halt).
ccs : app C1 (push lit halt) C -> comp D1 C1 -> comp (evs D1) C.
op1 : e -> e.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> comp D1 C1 -> comp (step/op1 D1) C.
f2 : e -> e -> e.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2). comp/f2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/f2 D1 D2) C.
dv : step lit lit = ev_z.
exp : type.

fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sl : ({y : exp} sz y (succ nz) -> sz (F y) N) -> sz (fn F) (succ N).
d : sz (fn ([v : peano] ap (fn ([q] q)) v)) (succ (succ (succ (succ nz)))) = sl ([v] [k] sa (sl ([q] [g] g)) k).
sz1 : sz (fn ([v] v)) (succ (succ nz)) = sl ([v] [k] k).   %% comment
sz1'2 : sz (fn ([v] ap v v)) (succ (succ (succ nz))) = sl ([v] [k] sa k k).
