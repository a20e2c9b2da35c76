nn : type.
nz : nn.
suc : nn -> nn. c : nn = suc nz.
stream : cotype.

scons : nn -> stream -> stream.
st : stream = scons c (scons (suc c) st).
count : nn -> stream = [n] scons n (count (suc n)).   %% comment
from0 : stream = count c.
wrap : stream -> stream = [b] scons nz b.
loop : stream = wrap loop.
e : type.
zz : e.
es : e -> e.
step : e -> e -> type. evz : step zz zz.
ev_s : step E V -> step (es E) (es V).
code : type.
cnil : code.
op : e -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat cnil C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : step E V -> code -> type.
ccz : comp evz (op zz cnil).
comp_s : cat C1 (op zz cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : e -> e.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> comp D1 C1 -> comp (ev_op1 D1) C.
t2 : e -> e -> e.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp/t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/t2 D1 D2) C. t3 : e -> e -> e -> e.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp/t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_t3 D1 D2 D3) C.
dv : step (es zz) (es zz) = ev_s evz.
