peano : type.
o : peano.
s : peano -> peano.
tm : type.
zz : tm. es : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz.   %% comment
step/s : step E V -> step (es E) (es V).
prog : type.

halt : prog.

ins : tm -> prog -> prog.
app : prog -> prog -> prog -> type.

apn : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : step E V -> prog -> type.
comp_z : compile step/z (ins zz halt).
comp_s : app C1 (ins zz halt) C -> compile D1 C1 -> compile (step/s D1) C.
t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 halt C -> compile D1 C1 -> compile (step/t1 D1) C.
ev1 : step (es zz) (es zz) = step/s step/z.
bool : type.
tt : peano -> bool.

ff : peano -> peano -> bool.
tree : type.
red : tree.
def : tree -> bool = [x] ff (s (s o)) (s (s (s o))).   %% comment
