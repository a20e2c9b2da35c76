nat : type.   %% comment
nz : nat.
succ : nat -> nat.
two : nat = succ nz.
tm : type.
zz : tm.

es : tm -> tm. eval : tm -> tm -> type.

eval/z : eval zz zz.
ev_s : eval E V -> eval (es E) (es V).
instr : type.
cnil : instr. push : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : eval E V -> instr -> type.
cc/z : cc eval/z (push zz cnil).
ccs : cat C1 (push zz cnil) C -> cc D1 C1 -> cc (ev_s D1) C.   %% comment
t1 : tm -> tm.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : cat C1 cnil C -> cc D1 C1 -> cc (eval/t1 D1) C.   %% comment
t2 : tm -> tm -> tm.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
cc/t2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/t2 D1 D2) C.
ev1 : eval (es (es zz)) (es (es zz)) = ev_s (ev_s eval/z). 