nn : type.
o : nn.
succ : nn -> nn.   %% comment
three : nn = succ o.
two : nn = succ (succ o).
plus2 : nn -> nn = [y] succ (succ y).
plus2'2 : nn -> nn = [a] succ (succ (succ a)).

exp : type.
zz : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.
evs : ev E V -> ev (inc E) (inc V).
instr : type.
halt : instr.
op : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {a : exp} {v : exp} ev a v -> instr -> type.
comp/z : comp _ _ ev_z (op zz halt). comp/s : cat C1 (op zz halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1). comp/t1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev/t1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t3 D1 D2 D3) C.
ev1 : ev zz zz = ev_z.
cd : comp _ _ ev_z (op zz halt) = comp/z.
unit : type.
tt : unit -> nn -> unit.
k : nn = succ o.
