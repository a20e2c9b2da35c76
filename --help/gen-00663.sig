nat : type.
o : nat.
suc : nat -> nat.
tm : type. lit : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (es E) (es V). code : type.
done : code.
push : tm -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).

cc : {e : tm} {v : tm} ev e v -> code -> type.
comp_z : cc _ _ ev/z (push lit done).
cc/s : cat C1 (push lit done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : tm -> tm.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev/t1 D1) C.
run : ev lit lit = ev/z.
lab : nat -> type. tagged : {x} lab x.
holds : {m} lab m -> type.
ok1 : holds _ (tagged (suc (suc (suc o)))).
