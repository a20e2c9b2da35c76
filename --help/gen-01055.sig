%% random signature, 32 declarations
peano : type.
nz : peano.
succ : peano -> peano. two : peano = succ (succ (succ nz)).   %% comment
exp : type.

zz : exp.
ss : exp -> exp.
step : exp -> exp -> type.
step/z : step zz zz.
evs : step E V -> step (ss E) (ss V).
code : type.
halt : code.
push : exp -> code -> code.   %% comment
app : code -> code -> code -> type.
apn : app halt C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : {e : exp} {v : exp} step e v -> code -> type.
ccz : cc _ _ step/z (push zz halt).
comp_s : app C1 (push zz halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.
f2 : exp -> exp -> exp.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).   %% comment
comp_f2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/f2 D1 D2) C. t3 : exp -> exp -> exp -> exp.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V3 V2 V1). comp_t3 : app C1 C2 A2 -> app A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t3 D1 D2 D3) C. ev1 : step zz (ss zz) = step/z.
same : peano -> peano -> type.
refl : {m : peano} same m m.
pf : same (succ (succ (succ nz))) (succ (succ (succ nz))) = refl _.
