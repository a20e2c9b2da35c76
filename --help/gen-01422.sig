nat : type.
zero : nat.

ns : nat -> nat.

f : nat -> nat = [y] ns (ns (ns y)).
f2 : nat -> nat = [w] ns (f w).
stream : cotype. sc : nat -> stream -> stream.
evens : stream = sc (ns zero) evens.
zeros : stream = sc zero zeros2.
zeros2 : stream = zeros3.
zeros3 : stream = zeros. count : nat -> stream = [n] sc n (count (ns n)).
all : stream = count zero.
wrap : stream -> stream = [v] sc zero v. h : stream = wrap h. tm : type.
lit : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev lit lit.
ev/s : ev E V -> ev (es E) (es V).
code : type.
cnil : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
apn : app cnil C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3). cc : {a : tm} {b : tm} ev a b -> code -> type.
ccz : cc _ _ ev/z (ins lit cnil).
comp_s : app C1 (ins lit cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
t1 : tm -> tm.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
cc/t1 : app C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
f2'2 : tm -> tm -> tm.
ev_f2'2 : ev E1 V1 -> ev E2 V2 -> ev (f2'2 E1 E2) (f2'2 V1 V2).
comp_f2'2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2'2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : app C1 C2 A2 -> app A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/op3 D1 D2 D3) C. dv : ev (es lit) (es lit) = ev/s ev/z.
id : nat -> nat -> type.

id/refl : {m : nat} id m m.
q : id (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = id/refl _. p : nat -> type.
pp : p (ns (ns zero)).
pq : p (ns (ns zero)) = pp.
