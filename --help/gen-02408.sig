num : type.
zero : num.
s : num -> num.
k : num = s zero.
k2 : num = s (s k).
f : num -> num = [x] s (s x). exp : type.
ez : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev ez ez.
ev/s : ev E V -> ev (inc E) (inc V).
code : type.
halt : code. push : exp -> code -> code.
app : code -> code -> code -> type.
app_nil : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : ev E V -> code -> type.
cc/z : cc ev_z (push ez halt). ccs : app C1 (push ez halt) C -> cc D1 C1 -> cc (ev/s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
cc/op1 : app C1 halt C -> cc D1 C1 -> cc (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev_op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3). cc/op3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_op3 D1 D2 D3) C.
dv : ev (inc ez) (inc ez) = ev/s ev_z.
compiled : cc (ev/s ev_z) (push ez (push ez halt)) = ccs (app/o app_nil) cc/z.

tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
sl : ({x : tm} size x (s zero) -> size (F x) N) -> size (lam F) (s N).
sz1 : size (lam ([v] at (lam ([q] q)) v)) (f (s (s zero))) = sl ([v] [h] sz/a (sl ([q] [g] g)) h).
eq : num -> num -> type.
rf : {n : num} eq n n.
q : eq (s (s zero)) (s k) = rf _.   %% comment
eq1 : eq k2 (s (s (s zero))) = rf (s (s k)).
e : eq zero zero = rf _. is : num -> type.
pc : is zero.
pd : is zero = pc.
