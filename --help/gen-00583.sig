nn : type.
nz : nn. suc : nn -> nn.
tm : type. zz : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev zz zz. ev_s : ev E V -> ev (inc E) (inc V).   %% comment
code : type. done : code.
push : tm -> code -> code.
cat : code -> code -> code -> type.

cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).   %% comment
cc : {e : tm} {b : tm} ev e b -> code -> type.
ccz : cc _ _ ev/z (push zz done).
comp_s : cat C1 (push zz done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.   %% comment
op1 : tm -> tm.

ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev/op1 D1) C.
t2 : tm -> tm -> tm.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/t2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3). cc/t3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t3 D1 D2 D3) C.
dv : ev (inc zz) (inc zz) = ev_s ev/z.
cmp : cc _ _ (ev_s ev/z) (push zz (push zz done)) = comp_s (cat/o cat/n) ccz.
