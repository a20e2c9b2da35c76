num : type.
z : num.
suc : num -> num.
tm : type.
lit : tm. es : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev lit lit.
ev_s : ev E V -> ev (es E) (es V). prog : type.
halt : prog.   %% comment
op : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : ev E V -> prog -> type.
comp_z : comp ev/z (op lit halt). comp/s : conc C1 (op lit halt) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : tm -> tm.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : conc C1 halt C -> comp D1 C1 -> comp (ev/op1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp/t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
run : ev (es lit) (es lit) = ev_s ev/z.
