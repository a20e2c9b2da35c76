nn : type.
o : nn.
s : nn -> nn.
plus : nn -> nn -> nn -> type.
pz : {n : nn} plus o n n. ps : {m : nn} {n : nn} {p} plus m n p -> plus (s m) n (s p).
d : plus (s (s o)) (s (s o)) (s (s (s (s o)))) = ps _ _ _ (ps _ _ _ (pz (s (s o)))).
e : type.
ez : e.
es : e -> e.
step : e -> e -> type.
step/z : step ez ez.
evs : step E V -> step (es E) (es V).
prog : type.
halt : prog.
push : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc halt C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {a : e} {b : e} step a b -> prog -> type.
ccz : cc _ _ step/z (push ez halt).
cc/s : conc C1 (push ez halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
f1 : e -> e.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1). comp_f1 : conc C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
t2 : e -> e -> e.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
dv : step (es (es ez)) (es (es ez)) = evs (evs step/z).
color : type.
ff : color.
h : color -> nn -> nn = [y] [a] y.
h2 : nn = o.
def : color -> color = [a] ff.
