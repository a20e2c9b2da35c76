num : type.
nz : num.
s : num -> num.
stream : cotype.   %% comment
sc : num -> stream -> stream. ones : stream = evens.
evens : stream = sc nz (sc (s (s nz)) odds).
odds : stream = sc (s (s nz)) a.
a : stream = ones.
up : num -> stream = [m] sc m (up (s m)).
e : type.
lit : e. inc : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
ev/s : ev E V -> ev (inc E) (inc V).
code : type.

halt : code.

op : e -> code -> code.
cat : code -> code -> code -> type.
apn : cat halt C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : ev E V -> code -> type.
ccz : cc ev/z (op lit halt).
ccs : cat C1 (op lit halt) C -> cc D1 C1 -> cc (ev/s D1) C.
op1 : e -> e.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> cc D1 C1 -> cc (ev_op1 D1) C.
op2 : e -> e -> e.   %% comment
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2). comp_op2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/op2 D1 D2) C.
f3 : e -> e -> e -> e.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V3 V2 V1).
cc/f3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev/f3 D1 D2 D3) C.
run : ev (inc lit) (inc lit) = ev/s ev/z.
cmp : cc (ev/s ev/z) (op lit (op lit halt)) = ccs (apo apn) ccz.
kk : num -> type -> type.
