nn : type.
nz : nn.
suc : nn -> nn.

dbl : nn -> nn = [v] suc (suc (suc v)).
f : nn -> nn = [a] suc (suc a).
stream : cotype.
sc : nn -> stream -> stream.
st : stream = sc (suc nz) b. b : stream = sc (suc nz) st.
e : type. ez : e. ss : e -> e.
eval : e -> e -> type.
evz : eval ez ez.
evs : eval E V -> eval (ss E) (ss V).
prog : type.
halt : prog.
ins : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc halt C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : eval E V -> prog -> type.
comp_z : cc evz (ins ez halt). ccs : conc C1 (ins ez halt) C -> cc D1 C1 -> cc (evs D1) C.
t1 : e -> e. ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 halt C -> cc D1 C1 -> cc (ev_t1 D1) C.

t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
op3 : e -> e -> e -> e.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3). comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_op3 D1 D2 D3) C.

run : eval (ss ez) (ss ez) = evs evz.
g : nn -> nn -> nn = [w] [w] w.
