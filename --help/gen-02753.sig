nn : type.
nz : nn.
s : nn -> nn.
tm : type. ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval ez ez.

eval/s : eval E V -> eval (es E) (es V).
code : type.
cnil : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
apn : app cnil C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {a : tm} {v : tm} eval a v -> code -> type.

ccz : comp _ _ ev_z (ins ez cnil).
ccs : app C1 (ins ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
t1 : tm -> tm.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/t1 D1) C.   %% comment
t2 : tm -> tm -> tm. ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.   %% comment
t3 : tm -> tm -> tm -> tm.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3). comp/t3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/t3 D1 D2 D3) C.

ev1 : eval (es (es ez)) (es (es ez)) = eval/s (eval/s ev_z).
eq : nn -> nn -> type.
eq/refl : eq N N.
eq1 : eq nz nz = eq/refl.
eq1'2 : eq nz nz = eq/refl.

eq1'3 : eq (s (s (s nz))) (s (s (s nz))) = eq/refl.
