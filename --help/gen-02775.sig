peano : type.
zero : peano. suc : peano -> peano.
colist : cotype.
sc : peano -> colist -> colist.

b : colist = sc (suc (suc zero)) b2.
b2 : colist = sc (suc zero) (sc zero b).
b3 : colist = evens. evens : colist = odds. odds : colist = sc zero b4.
b4 : colist = sc (suc zero) b3.
e : type.
ez : e.
es : e -> e.
step : e -> e -> type.
evz : step ez ez. ev_s : step E V -> step (es E) (es V).
prog : type.
cnil : prog.
ins : e -> prog -> prog.

app : prog -> prog -> prog -> type.
app_nil : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : step E V -> prog -> type.
ccz : cc evz (ins ez cnil). ccs : app C1 (ins ez cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : e -> e.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).   %% comment
cc/f1 : app C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C.
t2 : e -> e -> e.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/t2 D1 D2) C.
f3 : e -> e -> e -> e. step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
cc/f3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/f3 D1 D2 D3) C.
ev1 : step (es ez) (es ez) = ev_s evz.
tm : type.

fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.   %% comment
size : tm -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
size/lam : ({x : tm} size x (suc zero) -> size (F x) N) -> size (fn F) (suc N).
sz1 : size (fn ([v] apply v v)) (suc (suc (suc zero))) = size/lam ([v] [k] size/ap k k).
d : size (fn ([v] apply (fn ([q] q)) v)) (suc (suc (suc (suc zero)))) = size/lam ([v] [k] size/ap (size/lam ([q] [g] g)) k).
