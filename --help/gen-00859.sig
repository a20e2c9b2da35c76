%% random signature, 41 declarations
nat : type. z : nat.
s : nat -> nat.
pl : nat -> nat -> nat -> type. pl_z : {n : nat} pl z n n.
pl/s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (s m) n (s p).
one+one : pl (s (s (s z))) (s z) (s (s (s (s z)))) = pl/s _ _ _ (pl/s _ _ _ (pl/s _ _ _ (pl_z (s z)))).
e : type.
ez : e.
ss : e -> e.
step : e -> e -> type.
step/z : step ez ez.

step/s : step E V -> step (ss E) (ss V).
instr : type.
cnil : instr.
push : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).

compile : {a : e} {b : e} step a b -> instr -> type.
comp_z : compile _ _ step/z (push ez cnil).
ccs : cat C1 (push ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C.
f1 : e -> e.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
f2 : e -> e -> e.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
dv : step ez ez = step/z.
tm : type.

fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm. depth : tm -> nat -> type. sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sz/l : ({x : tm} depth x (s z) -> depth (F x) N) -> depth (fn F) (s N).
d : depth (fn ([y] apply (fn ([q] q)) y)) (s (s (s (s z)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
idt : tm = fn ([y] fn ([w] y)).
ex : depth idt (s (s (s z))) = sz/l ([y] [h] sz/l ([w] [g] h)).
red : tm -> tm -> type.
beta/b : red (apply (fn F) E) (F E).
b1 : red (apply (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b.
