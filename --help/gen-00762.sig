%% random signature, 37 declarations
nn : type. zero : nn.
ns : nn -> nn.
e : type.
lit : e.
es : e -> e.
eval : e -> e -> type.
evz : eval lit lit.   %% comment
evs : eval E V -> eval (es E) (es V). code : type.
halt : code.
push : e -> code -> code.
cat : code -> code -> code -> type. cat/n : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).

compile : {a : e} {v : e} eval a v -> code -> type.
ccz : compile _ _ evz (push lit halt).
comp_s : cat C1 (push lit halt) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
op1 : e -> e.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.

f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
compile/f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/f2 D1 D2) C.
dv : eval (es lit) (es lit) = evs evz.
tm : type.   %% comment
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sz/l : ({x} depth x (ns zero) -> depth (F x) N) -> depth (abs F) (ns N).
ex_t : tm = abs ([v] at (abs ([q] q)) v).
sz1 : depth ex_t (ns (ns (ns (ns zero)))) = sz/l ([v] [h] sz/a (sz/l ([q] [g] g)) h).
tag : nn -> type.
mk : {x : nn} tag x.
use : {y} tag y -> type.
used : use _ (mk (ns zero)).
