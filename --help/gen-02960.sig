nn : type.   %% comment
zero : nn.
suc : nn -> nn.
dbl : nn -> nn = [v] suc (suc (suc v)).   %% comment
dbl2 : nn -> nn = [x] suc (suc (suc x)).
add : nn -> nn -> nn -> type.
pz : add zero Nx Nx.   %% comment
ps : add M N P1 -> add (suc M) N (suc P1).
d : add (suc zero) (suc (suc zero)) (dbl2 zero) = ps pz.
dbl3 : nn -> nn -> type.
di : add N N M -> dbl3 N M.
dd : dbl3 (suc zero) (suc (suc zero)) = di (ps pz).
e : type.
zz : e.

es : e -> e.
step : e -> e -> type.

step/z : step zz zz.
evs : step E V -> step (es E) (es V).
code : type.
halt : code.
push : e -> code -> code. app : code -> code -> code -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : {a : e} {v : e} step a v -> code -> type.
cc/z : cc _ _ step/z (push zz halt).
ccs : app C1 (push zz halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
cc/t1 : app C1 halt C -> cc _ _ D1 C1 -> cc _ _ (step/t1 D1) C.
t2 : e -> e -> e.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/t2 D1 D2) C.
ev1 : step (es (es zz)) (es (es zz)) = evs (evs step/z).
tag : nn -> type.
lbl : {n} tag n. chk : {y} tag y -> type. used : chk _ (lbl (suc (suc zero))). 