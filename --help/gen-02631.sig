peano : type.
zero : peano.
ns : peano -> peano.
c : peano = ns (ns zero).
plus2 : peano -> peano = [v] ns v.
tm : type.

ez : tm.

ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval ez ez.
eval/s : eval E V -> eval (ss E) (ss V).   %% comment
code : type.
halt : code.
push : tm -> code -> code. cat : code -> code -> code -> type.
cat_nil : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {e : tm} {v : tm} eval e v -> code -> type.
ccz : compile _ _ evz (push ez halt).
compile/s : cat C1 (push ez halt) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
compile/t1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
f2 : tm -> tm -> tm.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/f2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
compile/op3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/op3 D1 D2 D3) C.
ev1 : eval ez ez = evz.
