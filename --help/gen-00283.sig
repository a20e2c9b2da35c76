num : type.
z : num.
s : num -> num.
k : num = s z.
c : num = z.
c2 : num = c.
dbl : num -> num = [x] s (s x).

tm : type.
ez : tm.
es : tm -> tm.   %% comment
ev : tm -> tm -> type.
ev/z : ev ez ez.
ev/s : ev E V -> ev (es E) (es V).
prog : type.
halt : prog.
op : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app halt C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).

comp : ev E V -> prog -> type.
comp/z : comp ev/z (op ez halt). ccs : app C1 (op ez halt) C -> comp D1 C1 -> comp (ev/s D1) C.
t1 : tm -> tm.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : app C1 halt C -> comp D1 C1 -> comp (ev_t1 D1) C.

t2 : tm -> tm -> tm.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2). comp/t2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3). comp/op3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev/op3 D1 D2 D3) C.
ev1 : ev (es ez) (es ez) = ev/s ev/z.
id : num -> num -> type.

rf : id N N. pf : id (s z) (s z) = rf.
q : id (s z) (s z) = rf.
pred : num -> type.   %% comment
pp : pred (s (s z)).
pq : pred (s k) = pp.
