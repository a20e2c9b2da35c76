num : type.
z : num.

ns : num -> num.
tm : type.
lit : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).
code : type.
done : code.
op : tm -> code -> code. conc : code -> code -> code -> type.
apn : conc done C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : eval E V -> code -> type.
ccz : comp ev_z (op lit done).
comp_s : conc C1 (op lit done) C -> comp D1 C1 -> comp (eval/s D1) C.
f1 : tm -> tm.   %% comment
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1). comp_f1 : conc C1 done C -> comp D1 C1 -> comp (eval/f1 D1) C.
f2 : tm -> tm -> tm.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/f2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).

comp/op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (eval/op3 D1 D2 D3) C.
run : eval lit lit = ev_z.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.   %% comment
size : exp -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1).
size/lam : ({x : exp} size x (ns z) -> size (F x) N) -> size (abs F) (ns N).
d : size (abs ([v] apply (abs ([q] q)) v)) (ns (ns (ns (ns (ns z))))) = size/lam ([v] [k] sz/a (size/lam ([q] [g] g)) k).
ex : size (abs ([y] abs ([w] y))) (ns (ns (ns z))) = size/lam ([y] [k] size/lam ([w] [g] k)).   %% comment
tag : num -> type.   %% comment
lbl : {n : num} tag n.   %% comment
use : {m} tag m -> type.
hd : use (ns (ns (ns z))) (lbl (ns (ns z))).
vd : num -> type.
wd : vd N = wd. 