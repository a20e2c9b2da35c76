nn : type.
zero : nn.
suc : nn -> nn.
e : type.
zz : e.
es : e -> e.
step : e -> e -> type. ev_z : step zz zz.
ev_s : step E V -> step (es E) (es V).
instr : type.
done : instr.
ins : e -> instr -> instr. cat : instr -> instr -> instr -> type.
apn : cat done C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {a : e} {v : e} step a v -> instr -> type.
comp_z : compile _ _ ev_z (ins zz done).
ccs : cat C1 (ins zz done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : e -> e.

ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
compile/f1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
ev1 : step (es zz) (es zz) = ev_s ev_z.
lab : nn -> type.
tagged : {x : nn} lab x.
chk : {m} lab m -> type.
used : chk _ (tagged (suc (suc zero))).
