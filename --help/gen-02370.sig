nat : type.
zero : nat.

succ : nat -> nat.
tm : type.
zz : tm.
ss : tm -> tm.
step : tm -> tm -> type.
evz : step zz zz.
step/s : step E V -> step (ss E) (ss V). code : type.
cnil : code.
ins : tm -> code -> code. app : code -> code -> code -> type.
app_nil : app cnil C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : step E V -> code -> type.
comp_z : cc evz (ins zz cnil).
comp_s : app C1 (ins zz cnil) C -> cc D1 C1 -> cc (step/s D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : app C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C.
dv : step zz zz = evz. term : type. lam : (term -> term) -> term.
apply : term -> term -> term.
size : term -> nat -> type. size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sl : ({y} size y (succ zero) -> size (F y) N) -> size (lam F) (succ N).
sz1 : size (lam ([v] lam ([w] v))) (succ (succ (succ zero))) = sl ([v] [h] sl ([w] [g] h)). term1 : term = lam ([v] apply v v).

ex : size term1 (succ (succ (succ zero))) = sl ([v] [h] size/ap h h).

d : size (lam ([v] apply (lam ([q] q)) v)) (succ (succ (succ (succ zero)))) = sl ([v] [h] size/ap (sl ([q] [g] g)) h).
tag : nat -> type. tagged : {x : nat} tag x. use : {y} tag y -> type.
ok1 : use _ (tagged (succ zero)).   %% comment
