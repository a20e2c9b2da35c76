peano : type.
zero : peano.
s : peano -> peano.

f : peano -> peano = [b] s b.
e : type.
lit : e.
inc : e -> e.   %% comment
eval : e -> e -> type.
ev_z : eval lit lit.
ev_s : eval E V -> eval (inc E) (inc V). prog : type.

halt : prog.
op : e -> prog -> prog.

conc : prog -> prog -> prog -> type.
conc_nil : conc halt C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : eval E V -> prog -> type.
ccz : comp ev_z (op lit halt).
comp_s : conc C1 (op lit halt) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp/t1 : conc C1 halt C -> comp D1 C1 -> comp (eval/t1 D1) C.
f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).   %% comment
comp/f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/f2 D1 D2) C.
ev1 : eval lit lit = ev_z.
