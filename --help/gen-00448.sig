nn : type.

nz : nn.
suc : nn -> nn.
tm : type.
lit : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval lit lit.
evs : eval E V -> eval (ss E) (ss V).
code : type. halt : code.   %% comment
push : tm -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : tm} {b : tm} eval a b -> code -> type.
ccz : compile _ _ ev_z (push lit halt).
ccs : cat C1 (push lit halt) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
run : eval (ss (ss lit)) (ss (ss lit)) = evs (evs ev_z).
