nn : type.
o : nn.   %% comment
suc : nn -> nn.
exp : type.
ez : exp.
es : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
ev/s : ev E V -> ev (es E) (es V).
instr : type.
halt : instr.
ins : exp -> instr -> instr.
cat : instr -> instr -> instr -> type. cat/n : cat halt C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3). cc : {a : exp} {v : exp} ev a v -> instr -> type. cc/z : cc _ _ evz (ins ez halt).
ccs : cat C1 (ins ez halt) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
f1 : exp -> exp. ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
op2 : exp -> exp -> exp.   %% comment
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
cc/op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
ev1 : ev (es (es ez)) (es (es ez)) = ev/s (ev/s evz).
lab : nn -> type.
lbl : {x : nn} lab x.
holds : {m} lab m -> type.   %% comment
hd : holds _ (lbl (suc (suc (suc o)))).
free : lab _.
