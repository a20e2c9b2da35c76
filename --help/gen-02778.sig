num : type.
o : num.
s : num -> num.

vec : num -> type.
nil : vec o. vcons : num -> vec N -> vec (s N).
xs : vec o = nil.
tm : type.
lit : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
evs : eval E V -> eval (ss E) (ss V).

prog : type.

cnil : prog.
push : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : eval E V -> prog -> type.
comp_z : compile evz (push lit cnil). compile/s : conc C1 (push lit cnil) C -> compile D1 C1 -> compile (evs D1) C.
t1 : tm -> tm.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> compile D1 C1 -> compile (eval/t1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
compile/t2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C.
run : eval (ss lit) (ss lit) = evs evz.
tag : num -> type.
lbl : {x : num} tag x. use : {m} tag m -> type.
ok1 : use _ (lbl o).
