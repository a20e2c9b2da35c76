peano : type.
o : peano.
s : peano -> peano.   %% comment
str : cotype.
sc : peano -> str -> str.
zeros : str = sc (s o) a.
a : str = sc (s o) zeros.
ones : str = sc (s o) evens.
evens : str = ones.
e : type. lit : e.
ss : e -> e.
ev : e -> e -> type. evz : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
code : type.
halt : code.
op : e -> code -> code.
conc : code -> code -> code -> type.

conc_nil : conc halt C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {y1 : e} {b : e} ev y1 b -> code -> type.
compile/z : compile _ _ evz (op lit halt).

ccs : conc C1 (op lit halt) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
op1 : e -> e. ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
ev1 : ev (ss (ss lit)) (ss (ss lit)) = evs (evs evz).
eq : peano -> peano -> type.
rf : {m : peano} eq m m.
eq1 : eq o o = rf _.
eq1'2 : eq o o = rf _.
