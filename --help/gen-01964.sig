num : type.
nz : num.
ns : num -> num.
k : num = ns (ns (ns (ns nz))).
one : num = nz.   %% comment
one2 : num = ns (ns (ns nz)).   %% comment
dbl : num -> num = [v] ns (ns (ns v)).
dbl2 : num -> num = [b] ns (ns b).
tm : type.
zz : tm.

es : tm -> tm.
eval : tm -> tm -> type. ev_z : eval zz zz.
eval/s : eval E V -> eval (es E) (es V). prog : type.
done : prog.
ins : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : {e : tm} {v : tm} eval e v -> prog -> type.
ccz : cc _ _ ev_z (ins zz done).
ccs : conc C1 (ins zz done) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C.
t1 : tm -> tm.

ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). comp_t1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C. op2 : tm -> tm -> tm.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/op2 D1 D2) C.
dv : eval (es zz) (es zz) = eval/s ev_z. lab : num -> type. tagged : {x} lab x.
use : {y} lab y -> type.
used : use _ (tagged (ns (ns nz))). 