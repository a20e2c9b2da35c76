%% random signature, 25 declarations
nat : type.
z : unknownname.
succ : nat -> nat.
tm : type.
zz : tm.
ss : tm -> tm.
ev : tm -> tm -> type.
evz : ev zz zz.
ev_s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.   %% comment
ins : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : ev E V -> instr -> type.
comp_z : comp evz (ins zz halt).
ccs : conc C1 (ins zz halt) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : tm -> tm. ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : conc C1 halt C -> comp D1 C1 -> comp (ev/t1 D1) C.
t2 : tm -> tm -> tm.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp/t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev/t2 D1 D2) C.
ev1 : ev (ss (ss zz)) (ss (ss zz)) = ev_s (ev_s evz).   %% comment
