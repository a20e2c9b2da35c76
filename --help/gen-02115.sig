%% random signature, 39 declarations
num : type.
z : num.
suc : num -> num.
one : num = suc z.
dbl : num -> num = [a] suc (suc (suc a)).
tm : type.
lit : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
evz : ev lit lit.
ev_s : ev E V -> ev (inc E) (inc V).
instr : type.
halt : instr. push : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.   %% comment
apn : cat halt C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {e : tm} {v : tm} ev e v -> instr -> type.
comp/z : comp _ _ evz (push lit halt).
comp/s : cat C1 (push lit halt) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.   %% comment
op1 : tm -> tm.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).   %% comment
comp_op1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C. f2 : tm -> tm -> tm.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2). comp/f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/f2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev_op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).   %% comment
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op3 D1 D2 D3) C.
run : ev (inc (inc lit)) (inc (inc lit)) = ev_s (ev_s evz).
tm2 : type.
fn : (tm2 -> tm2) -> tm2. apply : tm2 -> tm2 -> tm2.
sz : tm2 -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/lam : ({x : tm2} sz x (suc z) -> sz (F x) N) -> sz (fn F) (suc N).   %% comment
idt : tm2 = fn ([v] apply (fn ([q] q)) v).
ex : sz idt (suc (suc (suc one))) = sz/lam ([v] [k] sz/ap (sz/lam ([q] [g] g)) k).
f : num -> num = [b] b. 