nn : type.
nz : nn.
suc : nn -> nn.
three : nn = suc (suc nz).   %% comment
sum : nn -> nn -> nn -> type.
sum/z : sum nz N N.

sum/s : sum M' N P -> sum (suc M') N (suc P).
sum2 : sum (suc (suc (suc nz))) nz (suc three) = sum/s (sum/s (sum/s sum/z)).
d : sum (suc three) (suc nz) (suc (suc (suc (suc nz)))) = sum/s (sum/s (sum/s sum/z)).
exp : type. zz : exp.
inc : exp -> exp.
step : exp -> exp -> type.
evz : step zz zz.
step/s : step E V -> step (inc E) (inc V).
prog : type. done : prog.
push : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat done C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {e : exp} {b : exp} step e b -> prog -> type.
ccz : comp _ _ evz (push zz done).
comp/s : cat C1 (push zz done) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1). comp/op1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
t2 : exp -> exp -> exp.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp/t2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp/t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t3 D1 D2 D3) C.
run : step (inc zz) (inc zz) = step/s evz.
