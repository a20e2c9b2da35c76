peano : type.
o : peano. suc : peano -> peano.
k : peano = suc (suc (suc o)).
one : peano = suc (suc o).
add : peano -> peano -> peano -> type.
add_z : add o N N.
add_s : add M N P -> add (suc M) N (suc P).
pf : add (suc (suc o)) (suc o) (suc (suc (suc o))) = add_s (add_s add_z).
one+one : add (suc o) o (suc o) = add_s add_z.
one+one2 : add o (suc (suc o)) (suc (suc o)) = add_z.
exp : type.
lit : exp. inc : exp -> exp.
step : exp -> exp -> type.
evz : step lit lit.
step/s : step E V -> step (inc E) (inc V).

instr : type.
halt : instr.
op : exp -> instr -> instr.

app : instr -> instr -> instr -> type.
apn : app halt C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : step E V -> instr -> type.
ccz : compile evz (op lit halt).
ccs : app C1 (op lit halt) C -> compile D1 C1 -> compile (step/s D1) C.
t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : app C1 halt C -> compile D1 C1 -> compile (step/t1 D1) C.
run : step (inc (inc lit)) (inc (inc lit)) = step/s (step/s evz).
