nn : type.
nz : nn.
suc : nn -> nn.
c : nn = nz.
tm : type.
ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.
evz : eval ez ez.
evs : eval E V -> eval (es E) (es V). code : type.
cnil : code.
push : tm -> code -> code.

app : code -> code -> code -> type. apn : app cnil C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).

compile : eval E V -> code -> type.
comp_z : compile evz (push ez cnil).
ccs : app C1 (push ez cnil) C -> compile D1 C1 -> compile (evs D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : app C1 cnil C -> compile D1 C1 -> compile (ev_t1 D1) C.
ev1 : eval ez ez = evz.
same : nn -> nn -> type.
rf : same N N.
eq1 : same (suc nz) (suc nz) = rf.
q : same c nz = rf.
