num : type.
zero : num.
s : num -> num.
e : type.
zz : e.
ss : e -> e.
step : e -> e -> type.
step/z : step zz zz.
evs : step E V -> step (ss E) (ss V).
code : type.
halt : code. op : e -> code -> code.

app : code -> code -> code -> type.
app_nil : app halt C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : {a : e} {v : e} step a v -> code -> type.
ccz : cc _ _ step/z (op zz halt). ccs : app C1 (op zz halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
f1 : e -> e.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : app C1 halt C -> cc _ _ D1 C1 -> cc _ _ (step/f1 D1) C.
t2 : e -> e -> e.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V2 V1).
comp_t2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/t2 D1 D2) C.
ev1 : step zz zz = step/z.
compiled : cc _ _ step/z (op zz halt) = ccz.
color : type. mk : color -> num -> color.
mk2 : num -> num -> color.
red : color.
k : color -> num -> color = [y] [b] b.
def : color -> color = [y] mk2 (s (s zero)) zero. def2 : color -> num -> color = [b] [a] def red.
