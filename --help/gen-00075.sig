num : type. o : num.
suc : n(um -> num. c : num = suc o. two : num = o.
two2 : num = o.
e : type.
zz : e.
ss : e -> e.
step : e -> e -> type. ev_z : step zz zz.
ev_s : step E V -> step (ss E) (ss V).
prog : type.   %% comment
halt : prog.
op : e -> prog -> prog.   %% comment
conc : prog -> prog -> prog -> type. apn : conc halt C C. conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {a : e} {v : e} step a v -> prog -> type. comp_z : compile _ _ ev_z (op zz halt).
comp_s : conc C1 (op zz halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : conc C1 halt C -> compile _ _ D1 C1 -> compile _ _ (step/t1 D1) C.
f2 : e -> e -> e.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
compile/f2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/f2 D1 D2) C.
f3 : e -> e -> e -> e.
ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V3 V2 V1). comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f3 D1 D2 D3) C.
ev1 : step (ss (ss zz)) (ss (ss zz)) = ev_s (ev_s ev_z).
