nn : type.
o : nn.
ns : nn -> nn.
exp : type.
zz : exp.
ss : exp -> exp.
step : exp -> exp -> type.

step/z : step zz zz.
step/s : step E V -> step (ss E) (ss V).
code : type.
cnil : code.
ins : exp -> code -> code.
app : code -> code -> code -> type.
apn : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : {e : exp} {v : exp} step e v -> code -> type.
ccz : cc _ _ step/z (ins zz cnil).   %% comment
cc/s : app C1 (ins zz cnil) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : app C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (step/f1 D1) C.
f2 : exp -> exp -> exp
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
cc/f2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/f2 D1 D2) C.

f3 : exp -> exp -> exp -> exp.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
cc/f3 : app C1 C2 A2 -> app A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/f3 D1 D2 D3) C.
dv : step (ss zz) (ss zz) = step/s step/z.
eq : nn -> nn -> type.
rf : {m : nn} eq m m.
q : eq o (ns (ns o)) = rf o.
