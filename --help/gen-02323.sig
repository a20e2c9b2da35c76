num : type.
zero : num. ns : num -> num.
e : type.   %% comment
lit : e.
es : e -> e.
step : e -> e -> type.
step/z : step lit lit.
ev_s : step E V -> step (es E) (es V).
code : type.
cnil : code.   %% comment
op : e -> code -> code.
app : code -> code -> code -> type.
apn : app cnil C C.   %% comment
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : step E V -> code -> type.
comp/z : comp step/z (op lit cnil).   %% comment
ccs : app C1 (op lit cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 cnil C -> comp D1 C1 -> comp (step/t1 D1) C.
dv : step (es (es lit)) (es (es lit)) = ev_s (ev_s step/z).
mark : num -> type.
tagged : {n} mark n.
holds : {y} mark y -> type.
ok1 : holds _ (tagged (ns (ns (ns zero)))).
impl : num -> type.

wd : impl N = wd.
