nat : type.
nz : nat. s : nat -> nat.
two : nat = s (s (s nz)).

k : nat = s (s nz).
dbl : nat -> nat = [w] s (s (s w)).
tm : type.
lit : tm.   %% comment
ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).
prog : type.
cnil : prog. push : tm -> prog -> prog.

cat : prog -> prog -> prog -> type.
cat/n : cat cnil C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {e : tm} {b : tm} eval e b -> prog -> type.
comp/z : comp _ _ evz (push lit cnil).
comp_s : cat C1 (push lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
dv : eval lit lit = evz.
