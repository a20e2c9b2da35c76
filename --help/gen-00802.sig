nn : type.

o : nn.
suc : nn -> nn.
f : nn -> nn = [y] suc (suc (suc y)).
plus2 : nn -> nn = [b] suc (suc (suc b)).

vect : nn -> type. vnil : vect o.
vc : nn -> vect N -> vect (suc N).
w : vect (suc (suc o)) = vc (suc o) (vc o vnil).
pad : {n : nn} vect n -> vect (suc n) = [n] [v] vc (suc (suc o)) v.
gv : vect (suc o) = pad o vnil.
e : type.
zz : e.
inc : e -> e.
step : e -> e -> type.
ev_z : step zz zz.
step/s : step E V -> step (inc E) (inc V).
prog : type.
halt : prog.
op : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : step E V -> prog -> type.
comp/z : comp ev_z (op zz halt).
comp_s : cat C1 (op zz halt) C -> comp D1 C1 -> comp (step/s D1) C.   %% comment
op1 : e -> e.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> comp D1 C1 -> comp (ev_op1 D1) C. t2 : e -> e -> e.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp/t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
op3 : e -> e -> e -> e.

ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_op3 D1 D2 D3) C.
dv : step (inc (inc zz)) (inc (inc zz)) = step/s (step/s ev_z).
def : nn = o.
f2 : nn -> nn = [a] suc o o. f3 : nn = suc def o.
h : nn = o.
