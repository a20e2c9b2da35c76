%% random signature, 34 declarations
peano : type.
o : peano.
s : peano -> peano.
pl : peano -> peano -> peano -> type.
pz : pl o N N.
ps : pl M N P -> pl (s M) N (s P).
der : pl (s o) (s (s (s o))) (s (s (s (s o)))) = ps pz.
pf : pl o (s (s (s o))) (s (s (s o))) = pz.
pf2 : pl (s (s (s o))) (s (s o)) (s (s (s (s (s o))))) = ps (ps (ps pz)).
tm : type.
zz : tm.
es : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz.
ev_s : step E V -> step (es E) (es V).
instr : type.
cnil : instr.
push : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).   %% comment
cc : {a : tm} {v : tm} step a v -> instr -> type.
ccz : cc _ _ step/z (push zz cnil). ccs : cat C1 (push zz cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (step/op1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm. step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
cc/op3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/op3 D1 D2 D3) C.
ev1 : step (es (es zz)) (es (es zz)) = ev_s (ev_s step/z).   %% comment
