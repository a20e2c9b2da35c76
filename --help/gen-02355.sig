%% random signature, 31 declarations
nn : type.   %% comment
z : nn.
s : nn -> nn.
e : type.

lit : e.
es : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit. ev/s : ev E V -> ev (es E) (es V). prog : type.
cnil : prog.
op : e -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app cnil C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {a : e} {v : e} ev a v -> prog -> type.
comp_z : comp _ _ ev/z (op lit cnil).
ccs : app C1 (op lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.   %% comment
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
run : ev lit lit = ev/z.
tm : type.

lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> nn -> type. sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).

sz/lam : ({x : tm} sz x (s z) -> sz (F x) N) -> sz (lam F) (s N).
sz1 : sz (lam ([y] y)) (s (s z)) = sz/lam ([y] [h] h).
ex : sz (lam ([v] v)) (s (s z)) = sz/lam ([v] [h] h).
sz1'2 : sz (lam ([y] lam ([w] y))) (s (s (s z))) = sz/lam ([y] [h] sz/lam ([w] [g] h)).
