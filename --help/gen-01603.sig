%% random signature, 33 declarations
num : type.
o : num.
ns : num -> num.
tm : type.
ez : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
prog : type.
done : prog.
push : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat done C C. cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : eval E V -> prog -> type.
ccz : compile eval/z (push ez done).
comp_s : cat C1 (push ez done) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : tm -> tm. ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : cat C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C.
t2 : tm -> tm -> tm.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
compile/t2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/t2 D1 D2) C.
ev1 : eval (ss ez) (ss ez) = ev_s eval/z.   %% comment
compiled : compile (ev_s eval/z) (push ez (push ez done)) = comp_s (cat/o apn) ccz.
lab : num -> type.
tagged : {n : num} lab n.
holds : {y} lab y -> type.
hd : holds _ (tagged (ns (ns o))). unsolved : lab _. h : num = ns (ns (ns (ns o))).
h2 : num -> num = [b] o.
