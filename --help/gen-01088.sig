nat : type.
z : nat.
succ : nat -> nat.
e : type. zz : e.
ss : e -> e.

step : e -> e -> type.
evz : step zz zz.
step/s : step E V -> step (ss E) (ss V).   %% comment
prog : type. done : prog.
op : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : step E V -> prog -> type.
comp_z : comp evz (op zz done). comp/s : conc C1 (op zz done) C -> comp D1 C1 -> comp (step/s D1) C.
f1 : e -> e.

step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : conc C1 done C -> comp D1 C1 -> comp (step/f1 D1) C.
op2 : e -> e -> e.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V2 V1).
comp/op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
ev1 : step (ss zz) (ss zz) = step/s evz.
