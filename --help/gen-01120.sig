peano : type.
zero : peano.
ns : peano -> peano.
plus2 : peano -> peano = [x] ns (ns (ns x)).

stream : cotype.
sc : peano -> stream -> stream.
odds : stream = sc zero (sc (ns (ns zero)) st).
st : stream = odds.
st2 : stream = sc (ns zero) evens.
evens : stream = sc zero st2.
iter : peano -> stream = [x] sc x (iter (ns x)).
tl : stream -> stream = [a] sc zero a.
h : stream = tl h. inf : peano = ns inf.
tm : type.
lit : tm.   %% comment
ss : tm -> tm.
ev : tm -> tm -> type.
evz : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V).
code : type.
cnil : code.
push : tm -> code -> code. conc : code -> code -> code -> type.   %% comment
conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {e : tm} {b : tm} ev e b -> code -> type.
ccz : comp _ _ evz (push lit cnil).
comp/s : conc C1 (push lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
op1 : tm -> tm. ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.   %% comment
t2 : tm -> tm -> tm.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp/t2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C. op3 : tm -> tm -> tm -> tm.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V3 V2 V1).   %% comment
comp/op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op3 D1 D2 D3) C.
run : ev (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s evz).
tag : peano -> type. tagged : {n : peano} tag n.
use : {m} tag m -> type.
ok1 : use _ (tagged (plus2 zero)).
