%% random signature, 28 declarations
num : type.
zero : num.

suc : num -> num.
tm : type.
ez : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval ez ez.

ev_s : eval E V -> eval (ss E) (ss V).
code : type.
done : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {e : tm} {b : tm} eval e b -> code -> type.
comp_z : comp _ _ evz (push ez done).
ccs : conc C1 (push ez done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : tm -> tm.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C. t2 : tm -> tm -> tm.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2). comp_t2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.
t3 : tm -> tm -> tm -> tm. eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3). comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/t3 D1 D2 D3) C.
dv : eval (ss ez) (ss ez) = ev_s evz.
