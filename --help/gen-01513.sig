peano : type. o : peano.
s : peano -> peano.
three : peano = o.

two : peano = s o.
add : peano -> peano = [b] s (s (s b)).
e : type. zz : e.
ss : e -> e.
step : e -> e -> type.
evz : step zz zz.
evs : step E V -> step (ss E) (ss V).   %% comment
prog : type.
halt : prog.
ins : e -> prog -> prog. cat : prog -> prog -> prog -> type.
cat/n : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {a : e} {v : e} step a v -> prog -> type. comp_z : cc _ _ evz (ins zz halt).
comp_s : cat C1 (ins zz halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.

f1 : e -> e.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 halt C -> cc _ _ D1 C1 -> cc _ _ (step/f1 D1) C.
op2 : e -> e -> e.

step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
cc/op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/op2 D1 D2) C.
f3 : e -> e -> e -> e.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/f3 D1 D2 D3) C.
dv : step zz zz = evz.
cmp : cc _ _ evz (ins zz halt) = comp_z.
tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sl : ({x} sz x (s o) -> sz (F x) N) -> sz (fn F) (s N).
term1 : tm = fn ([v] apply v v).
d : sz term1 (s (s (s o))) = sl ([v] [k] sa k k).
