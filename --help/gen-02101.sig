%% random signature, 31 declarations
peano : type.
z : peano.
s : peano -> peano.
m : peano = s z. inc : peano -> peano = [v] s (s (s v)).
e : type.
lit : e.
ss : e -> e.
ev : e -> e -> type.
evz : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.
op : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc halt C C. conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : ev E V -> instr -> type.
comp_z : cc evz (op lit halt).
cc/s : conc C1 (op lit halt) C -> cc D1 C1 -> cc (evs D1) C.
f1 : e -> e.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : conc C1 halt C -> cc D1 C1 -> cc (ev/f1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.
dv : ev (ss lit) (ss lit) = evs evz. mark : peano -> type.
mk : {x : peano} mark x.
chk : {y} mark y -> type.
hd : chk _ (mk m).
