nn : type.
nz : nn.
succ : nn -> nn.
exp : type.
ez : exp.   %% comment
ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
ev/s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.
ins : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : {e : exp} {v : exp} ev e v -> instr -> type.
comp_z : comp _ _ evz (ins ez halt).
comp/s : conc C1 (ins ez halt) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C. op1 : exp -> exp.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 E1).
comp/op1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev/op1 D1) C.
f2 : exp -> exp -> exp.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/f2 D1 D2) C.
ev1 : ev (ss (ss ez)) (ss (ss ez)) = ev/s (ev/s evz).
tag : nn -> type.
tagged : {n : nn} tag n.
chk : {m} tag m -> type.
hd : chk _ (tagged nz).
unsolved : tag _.
