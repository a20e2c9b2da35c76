num : type.
nz : num.
s : num -> num.
one : num = s (s nz).
one2 : num = s (s (s nz)).
two : num = s (s (s nz)). exp : type.
zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.
evs : ev E V -> ev (ss E) (ss V).
code : type.
done : code.
op : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : ev E V -> code -> type.
comp_z : comp ev_z (op zz done).
comp/s : cat C1 (op zz done) C -> comp D1 C1 -> comp (evs D1) C.
t1 : exp -> exp.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> comp D1 C1 -> comp (ev_t1 D1) C.
op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev/op2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.   %% comment
ev_op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3). comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_op3 D1 D2 D3) C.
ev1 : ev zz zz = ev_z.
kk : num -> type -> type.
