peano : type.
zero : peano.
suc : peano -> peano.
two : peano = suc (suc zero). two2 : peano = suc (suc (suc (suc zero))).
k : peano = suc (suc zero).
f : peano -> peano = [x] suc (suc x).
add : peano -> peano -> peano -> type.
pz : add zero N N.   %% comment
ps : add M2 N P -> add (suc M2) N (suc P).
pf : add (suc (suc zero)) (suc k) (suc (suc (suc k))) = ps (ps pz). exp : type.
zz : exp.
es : exp -> exp.
eval : exp -> exp -> type. ev_z : eval zz zz.
eval/s : eval E V -> eval (es E) (es V).
instr : type.
done : instr.
op : exp -> instr -> instr.
app : instr -> instr -> instr -> type.

apn : app done C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3). cc : eval E V -> instr -> type.
comp_z : cc ev_z (op zz done).
ccs : app C1 (op zz done) C -> cc D1 C1 -> cc (eval/s D1) C.
f1 : exp -> exp.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : app C1 done C -> cc D1 C1 -> cc (eval/f1 D1) C.
run : eval zz zz = ev_z.
