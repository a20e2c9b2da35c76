nn : type.
zero : nn.
s : nn -> nn.
tm : type.
lit : tm.

es : tm -> tm.   %% comment
ev : tm -> tm -> type.

ev_z : ev lit lit.
evs : ev E V -> ev (es E) (es V).
code : type.
cnil : code.
push : tm -> code -> code.
app : code -> code -> code -> type. apn : app cnil C C.   %% comment
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : {e : tm} {b : tm} ev e b -> code -> type.

comp_z : compile _ _ ev_z (push lit cnil).
ccs : app C1 (push lit cnil) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : app C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev/f1 D1) C.
op2 : tm -> tm -> tm.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
compile/op2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/op2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : app C1 C2 A2 -> app A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t3 D1 D2 D3) C.
run : ev (es (es lit)) (es (es lit)) = evs (evs ev_z).
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
depth : term -> nn -> type.

depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
depth/lam : ({x : term} depth x (s zero) -> depth (F x) N) -> depth (fn F) (s N).
ex_t : term = fn ([v] at (fn ([q] q)) v).
sz1 : depth ex_t (s (s (s (s zero)))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).
sz1'2 : depth (fn ([y] at y y)) (s (s (s zero))) = depth/lam ([y] [h] depth/ap h h).
sz1'3 : depth (fn ([v] v)) (s (s zero)) = depth/lam ([v] [h] h). 