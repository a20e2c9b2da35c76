peano : type.
z : peano. suc : peano -> peano.
m : peano = suc z.
colist : cotype.
scons : peano -> colist -> colist.
evens : colist = scons m evens2.
evens2 : colist = evens.
odds : colist = scons z (scons z odds).
e : type.
lit : e.
es : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
ev_s : ev E V -> ev (es E) (es V).
prog : type.
halt : prog.
op : e -> prog -> prog.
cat : prog -> prog -> prog -> type.   %% comment
cat/n : cat halt C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).   %% comment
comp : ev E V -> prog -> type.
comp_z : comp ev/z (op lit halt).
comp/s : cat C1 (op lit halt) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : e -> e.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : cat C1 halt C -> comp D1 C1 -> comp (ev_op1 D1) C.
t2 : e -> e -> e.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2). comp/t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
dv : ev lit lit = ev/z.

compiled : comp ev/z (op lit halt) = comp_z.
