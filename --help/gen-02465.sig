nat : type.
o : nat.
suc : nat -> nat.
m : nat = suc (suc (suc (suc o))).
two : nat = suc (suc o).
m2 : nat = suc (suc (suc o)).
plus2 : nat -> nat = [b] suc (suc b).
inc : nat -> nat = [b] suc (plus2 b).
sum : nat -> nat -> nat -> type.
pz : sum o N N.
sum/s : sum M N P -> sum (suc M) N (suc P).
pf : sum o (suc o) (suc o) = pz o.
sum2 : sum (suc two) o (suc (suc (suc o))) = sum/s (sum/s (sum/s pz)).   %% comment
double : nat -> nat -> type.
twice/i : sum N N M -> double N M. db : double (suc (suc o)) (suc (suc (suc (suc o)))) = twice/i (sum/s (sum/s pz)).

tm : type.
lit : tm. inc2 : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (inc2 E) (inc2 V).
instr : type.
done : instr.
op : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3). comp : {a : tm} {b : tm} ev a b -> instr -> type.   %% comment
comp/z : comp _ _ ev/z (op lit done).
comp_s : cat C1 (op lit done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).   %% comment
comp_f1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/f3 D1 D2 D3) C.
dv : ev (inc2 lit) (inc2 lit) = evs ev/z.
