peano : type.
z : peano.
suc : peano -> peano.
one : peano = suc (suc (suc (suc z))).
three : peano = z. tm : type.

zz : tm. ss : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval zz zz.
evs : eval E V -> eval (ss E) (ss V).
prog : type.
done : prog.
op : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app done C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : {e : tm} {b : tm} eval e b -> prog -> type.
compile/z : compile _ _ eval/z (op zz done).
comp_s : app C1 (op zz done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).   %% comment
compile/f1 : app C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
dv : eval (ss (ss zz)) (ss (ss zz)) = evs (evs eval/z).   %% comment
tag : peano -> type.
lbl : {n : peano} tag n.
chk : {m} tag m -> type.
used : chk _ (lbl (suc (suc three))).
