%% random signature, 28 declarations
nn : type.
z : nn.
succ : nn -> nn.

exp : type.
ez : exp.
es : exp -> exp.
step : exp -> exp -> type.
evz : step ez ez.   %% comment
evs : step E V -> step (es E) (es V).
instr : type.
done : instr.
op : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app done C C.   %% comment
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).   %% comment
comp : {e : exp} {v : exp} step e v -> instr -> type.

comp_z : comp _ _ evz (op ez done).
comp/s : app C1 (op ez done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (step/t1 D1) C.
t2 : exp -> exp -> exp.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op3 D1 D2 D3) C.
run : step (es (es ez)) (es (es (es ez))) = evs (evs evz).
