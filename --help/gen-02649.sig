peano : type.
zero : peano.
suc : peano -> peano.
k : peano = suc (suc (suc (suc zero))).
one : peano = suc zero.
add : peano -> peano = [v] suc (suc (suc v)).
f : peano -> peano = [a] suc a.
exp : type.
lit : exp.
inc : exp -> exp. ev : exp -> exp -> type.
ev/z : ev lit lit.
ev_s : ev E V -> ev (inc E) (inc V).
code : type.
done : code.
ins : exp -> code -> code.
app : code -> code -> code -> type.
app/n : app done C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : ev E V -> code -> type.
comp_z : cc ev/z (ins lit done).
comp_s : app C1 (ins lit done) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : app C1 done C -> cc D1 C1 -> cc (ev_op1 D1) C.
ev1 : ev (inc lit) (inc lit) = ev_s ev/z.
f2 : peano -> peano = [w] zero.
def : peano -> peano = [x] f2 x. h : peano -> peano -> peano = [y] [a] a.
f3 : peano -> peano -> peano = [x] [w] x. 