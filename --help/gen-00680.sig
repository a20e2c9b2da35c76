peano : type.
nz : peano.
succ : peano -> peano.
exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
prog : type. cnil : prog.
ins : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat cnil C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : ev E V -> prog -> type.
comp/z : comp ev/z (ins ez cnil).
comp/s : cat C1 (ins ez cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : cat C1 cnil C -> comp D1 C1 -> comp (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
run : ev (ss ez) (ss ez) = ev_s ev/z.
