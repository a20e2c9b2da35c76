nn : type.
z : nn.
s : nn -> nn.
dbl : nn -> nn = [w] s (s (s w)).

stream : cotype.
cons : nn -> stream -> stream.
odds : stream = cons (s z) odds.
tm : type.   %% comment
lit : tm.
es : tm -> tm.   %% comment
step : tm -> tm -> type. step/z : step lit lit.
evs : step E V -> step (es E) (es V).
instr : type.
done : instr.
push : tm -> instr -> instr.

cat : instr -> instr -> instr -> type. apn : cat done C C.   %% comment
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : step E V -> instr -> type.
comp_z : cc step/z (push lit done).
cc/s : cat C1 (push lit done) C -> cc D1 C1 -> cc (evs D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
cc/f1 : cat C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C. ev1 : step (es lit) (es lit) = evs step/z. bool : type.
mk : nn -> bool -> bool.
g : nn = s z. 