nn : type.
z : nn.
s : nn -> nn.
str : cotype.
scons : nn -> str -> str.
b : str = scons (s (s z)) b2.
b2 : str = b.
evens : str = scons z evens.
up : nn -> str = [x] up (s x).   %% comment
nats : str = up z.
pre : str -> str = [v] scons z v.
hh : str = pre hh.
inf : nn = s inf.
e : type. ez : e.
es : e -> e. step : e -> e -> type.
step/z : step ez ez.
ev_s : step E V -> step (es E) (es V).
prog : type.
halt : prog.
op : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3). comp : {a : e} {v : e} step a v -> prog -> type.
ccz : comp _ _ step/z (op ez halt).
ccs : cat C1 (op ez halt) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.

t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (step/t1 D1) C.   %% comment
f2 : e -> e -> e.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V2 V1).
comp_f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f2 D1 D2) C.
run : step (es ez) (es ez) = ev_s step/z. compiled : comp _ _ (ev_s step/z) (op ez (op ez halt)) = ccs (cat_op apn) ccz.
