nat : type.
o : nat. ns : nat -> nat.
three : nat = ns (ns (ns o)).
seq : cotype.
scons : nat -> seq -> seq.   %% comment
a : seq = scons (ns (ns o)) a.   %% comment
tm : type.

lit : tm. inc : tm -> tm.

ev : tm -> tm -> type.
evz : ev lit lit. ev_s : ev E V -> ev (inc E) (inc V).
prog : type.
halt : prog.
ins : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc halt C C.

conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : {e : tm} {v : tm} ev e v -> prog -> type.
ccz : comp _ _ evz (ins lit halt).
ccs : conc C1 (ins lit halt) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 E1).
comp/f1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev/f1 D1) C.
ev1 : ev lit lit = evz.

cd : comp _ _ evz (ins lit halt) = ccz. tag : nat -> type.
lbl : {n : nat} tag n.
chk : {y} tag y -> type.
used : chk _ (lbl o).
