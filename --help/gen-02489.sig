num : type. o : num.
suc : num -> num.
list : num -> type. nil : list o. cons : num -> list N -> list (suc N).
w : list o = nil.

w2 : list (suc (suc o)) = cons o nil.
same : {n : num} list n -> list n -> type.   %% comment
same/refl : same _ V V. eq1 : same _ (cons o nil) (cons o nil) = same/refl.
push : {n : num} list n -> list (suc n) = [n] [v] cons (suc o) v. gv : list (suc o) = push o nil.

tm : type.
zz : tm.
inc : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval zz zz.
evs : eval E V -> eval (inc E) (inc V).
code : type.
done : code.   %% comment
op : tm -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : eval E V -> code -> type.
comp_z : compile eval/z (op zz done).
comp_s : cat C1 (op zz done) C -> compile D1 C1 -> compile (evs D1) C.
t1 : tm -> tm.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).

comp_t1 : cat C1 done C -> compile D1 C1 -> compile (eval/t1 D1) C.
op2 : tm -> tm -> tm.

ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V2 V1).
compile/op2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
t3 : tm -> tm -> tm -> tm. ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C.
dv : eval (inc zz) (inc zz) = evs eval/z.
id : num -> num -> type.

id/refl : id N N.
eq1'2 : id (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = id/refl.

pf : id (suc o) (suc (suc o)) = id/refl.

pf2 : id (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = id/refl.
