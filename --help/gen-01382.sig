num : type.
nz : num.
ns : num -> num.
three : num = ns (ns nz).   %% comment
dbl : num -> num = [y] ns (ns (ns y)).
tm : type.
zz : tm. ss : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz.
ev_s : step E V -> step (ss E) (ss V).
code : type.
done : code.
push : tm -> code -> code.
app : code -> code -> code -> type.
apn : app done C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : step E V -> code -> type.   %% comment
ccz : cc step/z (push zz done). ccs : app C1 (push zz done) C -> cc D1 C1 -> cc (ev_s D1) C. op1 : tm -> tm.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : app C1 done C -> cc D1 C1 -> cc (ev_op1 D1) C.
ev1 : step (ss (ss zz)) (ss (ss zz)) = ev_s (ev_s step/z).   %% comment
k : num = nz.
g : num = ns k.
