num : type.
o : num.
s : num -> num.
c : num = s o.
three : num = s (s (s c)).
plus2 : num -> num = [y] s (s y).   %% comment
add : num -> num -> num -> type.
pz : add o N N.
ps : add M N P2 -> add (s M) N (s P2).
pf : add (s o) o (s o) = ps pz. one+one : add (s c) (s (s o)) three = ps (ps pz).
twice : num -> num -> type.
twice/i : add N N M -> twice N M. db : twice o o = twice/i pz.
exp : type.
lit : exp. inc : exp -> exp.
step : exp -> exp -> type.
ev_z : step lit lit.
ev_s : step E V -> step (inc E) (inc V).
instr : type.
done : instr.
op : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : step E V -> instr -> type.
ccz : compile ev_z (op lit done).
ccs : cat C1 (op lit done) C -> compile D1 C1 -> compile (ev_s D1) C.

op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 E1). compile/op1 : cat C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).

comp_t2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C. t3 : exp -> exp -> exp -> exp.
step/t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V3 V2 V1).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (step/t3 D1 D2 D3) C.
dv : step (inc lit) (inc lit) = ev_s ev_z.
lab : num -> type.
tagged : {x : num} lab x.

chk : {y} lab y -> type.
ok1 : chk _ (tagged (s (s o))).
unsolved : lab _.
