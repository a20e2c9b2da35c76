%% random signature, 37 declarations
num : type.

zero : num.
succ : num -> num.
v : num -> type.
vn : v zero.

cons : num -> v N -> v (succ N).
v2 : v zero = vn.

w : v (succ zero) = cons (succ (succ zero)) vn.
cat : {m : num} {n : num} {p : num} v m -> v n -> v p -> type. an : cat zero N N vn V V.
cat/c : cat M N P V W U -> cat (succ M) N (succ P) (cons X V) W (cons X U). cat1 : cat _ _ _ (cons (succ zero) vn) vn (cons (succ zero) vn) = cat/c an.
tm : type.
zz : tm.
es : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz. step/s : step E V -> step (es E) (es V).
instr : type.
cnil : instr.
op : tm -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app cnil C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).   %% comment
comp : step E V -> instr -> type.
ccz : comp step/z (op zz cnil).
comp_s : app C1 (op zz cnil) C -> comp D1 C1 -> comp (step/s D1) C. op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : app C1 cnil C -> comp D1 C1 -> comp (step/op1 D1) C.
f2 : tm -> tm -> tm.

step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp/f2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/f2 D1 D2) C.
op3 : tm -> tm -> tm -> tm. ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_op3 D1 D2 D3) C.
ev1 : step zz zz = step/z. 