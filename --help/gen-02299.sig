nn : type.
nz : nn.
ns : nn -> nn.
vect : nn -> type.
nil : vect nz.
vcons : {n} nn -> vect n -> vect (ns n).
ys : vect (ns nz) = vcons nz (ns (ns nz)) nil.
pair : vect nz = nil.
grow : {n : nn} vect n -> vect (ns n) = [n] [v] vcons _ (ns nz) v.
pushed : vect (ns (ns nz)) = grow (ns nz) (vcons nz nz nil).
e : type.
ez : e.
inc : e -> e.
ev : e -> e -> type.
evz : ev ez ez.
ev/s : ev E V -> ev (inc E) (inc V).
instr : type.

halt : instr. ins : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat halt C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : {a : e} {v : e} ev a v -> instr -> type.

comp_z : comp _ _ evz (ins ez halt).
comp_s : cat C1 (ins ez halt) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev/t1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op2 D1 D2) C.
ev1 : unknownname (inc ez) (inc ez) = ev/s evz.
compiled : comp _ _ (ev/s evz) (ins ez (ins ez halt)) = comp_s (apo cat/n) comp_z. 