peano : type.   %% comment
nz : peano.
succ : peano -> peano.
three : peano = succ (succ nz).
k : peano = succ (succ (succ nz)).
inc : peano -> peano = [v] succ v.

f : peano -> peano = [b] succ (succ (inc b)).
exp : type.
lit : exp.
inc2 : exp -> exp.

eval : exp -> exp -> type.
ev_z : eval lit lit. eval/s : eval E V -> eval (inc2 E) (inc2 V).
instr : type.
halt : instr.
op : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {e : exp} {v : exp} eval e v -> instr -> type.
comp/z : comp _ _ ev_z (op lit halt).
ccs : cat C1 (op lit halt) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (eval/t1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp/op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.   %% comment
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/op3 D1 D2 D3) C.

run : eval lit lit = ev_z.
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.   %% comment
sz : tm -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sz/l : ({y : tm} sz y (succ nz) -> sz (F y) N) -> sz (lam F) (succ N).
idt : tm = lam ([v] ap v v).
d : sz idt (succ (succ (succ nz))) = sz/l ([v] [h] sz/a h h).
idt2 : tm = lam ([v] v).
sz1 : sz idt2 (inc (succ nz)) = sz/l ([v] [h] h). eq : peano -> peano -> type.
eq/refl : {n : peano} eq n n.
q : eq k (succ three) = eq/refl _.
e : eq (inc nz) (succ nz) = eq/refl _.
p : peano -> type.
pp : p nz.
pq : p nz = pp.
