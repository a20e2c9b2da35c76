nn : type.
z : nn.
succ : nn -> nn.
inc : nn -> nn = [w] succ (succ (succ w)).
inc2 : nn -> nn = [x] succ (succ x).
e : type.
lit : e.
ss : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V). { code : type.
halt : code.   %% comment
push : e -> code -> code.
app : code -> code -> code -> type.
app/n : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).

compile : ev E V -> code -> type.
comp_z : compile ev/z (push lit halt).
comp_s : app C1 (push lit halt) C -> compile D1 C1 -> compile (ev_s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : app C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/op2 D1 D2) C.
dv : ev (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s ev/z).
tag : nn -> type.
tagged : {n} tag n. chk : {y} tag y -> type. hd : chk _ (tagged z).
hx : tag _.
