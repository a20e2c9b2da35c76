nn : type.
nz : nn.
s : nn -> nn.
e : type. zz : e.
ss : e -> e.
step : e -> e -> type.

evz : step zz zz.
step/s : step E V -> step (ss E) (ss V).
prog : type.
cnil : prog. op : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : step E V -> prog -> type.
comp_z : cc evz (op zz cnil).
cc/s : conc C1 (op zz cnil) C -> cc D1 C1 -> cc (step/s D1) C.
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
cc/t1 : conc C1 cnil C -> cc D1 C1 -> cc (ev_t1 D1) C.
t2 : e -> e -> e.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (unknownname V1 V2). comp_t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
f3 : e -> e -> e -> e.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
cc/f3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/f3 D1 D2 D3) C.

run : step (ss (ss zz)) (ss (ss zz)) = step/s (step/s evz). h : nn = nz.
