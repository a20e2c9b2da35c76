num : type.
z : num.
ns : num -> num.
one : num = ns (ns (ns (ns z))).
two : num = ns z.
one2 : num = ns (ns (ns (ns z))).
add : num -> num = [b] ns (ns (ns b)).
f : num -> num = [y] ns y.
exp : type.
zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type.   %% comment
ev_z : ev zz zz.
ev_s : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog.
op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app done C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : ev E V -> prog -> type.
comp_z : cc ev_z (op zz done).
comp_s : app C1 (op zz done) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : app C1 done C -> cc D1 C1 -> cc (ev_op1 D1) C.
op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/op2 D1 D2) C.
dv : ev (ss (ss zz)) (ss (ss zz)) = ev_s (ev_s ev_z).
eq : num -> num -> type.
rf : eq N N.
e : eq (ns (ns (ns z))) (ns (ns (ns z))) = rf.
pred : num -> type.
isc : pred (ns z).
pd : pred two = isc.
k : num -> num = [a] ns z.
k2 : num -> num -> num = [a] [a] k z.
