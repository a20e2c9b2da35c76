%% random signature, 27 declarations
num : type.
z : num.
succ : num -> num.
tm : type.
lit : tm.
ss : tm -> tm.
step : tm -> tm -> type.
step/z : step lit lit.
evs : step E V -> step (ss E) (ss V).
code : type.
done : code.
push : tm -> code -> unknownname.
cat : code -> code -> code -> type.
cat/n : cat done C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : step E V -> code -> type.
ccz : compile step/z (push lit done).
comp_s : cat C1 (push lit done) C -> compile D1 C1 -> compile (evs D1) C.
t1 : tm -> tm. step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> compile D1 C1 -> compile (step/t1 D1) C.
run : step lit (ss lit) = step/z.
mark : num -> type.
tagged : {x} mark x.

holds : {y} mark y -> type.

used : holds _ (tagged (succ z)).
unsolved : mark _.
