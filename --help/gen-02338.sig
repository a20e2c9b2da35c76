num : type.
zero : num.
s : num -> num.
tm : type.
zz : tm.
ss : tm -> tm. ev : tm -> tm -> type.
ev/z : ev zz zz.
ev_s : ev E V -> ev (ss E) (ss V).
prog : type.   %% comment
done : prog. push : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : tm} {v : tm} ev a v -> prog -> type.
comp_z : compile _ _ ev/z (push zz done).
ccs : cat C1 (push zz done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : tm -> tm.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
t2 : tm -> tm -> tm.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2). compile/t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/t2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/t3 D1 D2 D3) C.
ev1 : ev (ss zz) (ss zz) = ev_s ev/z.
cd : compile _ _ (ev_s ev/z) (push zz (push zz done)) = ccs (cat/o cat/n) comp_z. 