nn : type.   %% comment
zero : nn.
succ : nn -> nn.   %% comment
dbl : nn -> nn = [w] succ w.
v : nn -> type.
vnil : v zero.
vcons : {n : nn} nn -> v n -> v (succ n).
xs : v (succ (succ zero)) = vcons (succ zero) (succ (succ zero)) (vcons _ zero vnil).
pair : v (dbl zero) = vcons zero (succ zero) vnil.
app : {m : nn} {n : nn} {k : nn} v m -> v n -> v k -> type.
app/nil : app _ _ _ vnil V V. app/cons : app _ _ _ V W U -> app _ _ _ (vcons _ X V) W (vcons _ X U).
apd : app _ _ _ (vcons _ (succ (succ zero)) (vcons _ (succ (succ zero)) vnil)) vnil (vcons _ (succ (succ zero)) (vcons _ (succ (succ zero)) vnil)) = app/cons (app/cons app/nil).
same : {n : nn} v n -> v n -> type.
same/refl : {n : nn} {w} same n w w.
ev : same (succ zero) (vcons _ (succ (succ zero)) vnil) (vcons _ (succ (succ zero)) vnil) = same/refl _ _.
tm : type.
zz : tm.
ss : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz.
step/s : step E V -> step (ss E) (ss V).
instr : type.
halt : instr.
op : tm -> instr -> instr.

app2 : instr -> instr -> instr -> type.
apn : app2 halt C C.
apo : app2 C1 C2 C3 -> app2 (op E C1) C2 (op E C3). compile : step E V -> instr -> type.
compile/z : compile step/z (op zz halt).
comp_s : app2 C1 (op zz halt) C -> compile D1 C1 -> compile (step/s D1) C.
op1 : tm -> tm.

step/op1 : step E1 V1 -> step (op1 E1) (op1 E1).
compile/op1 : app2 C1 halt C -> compile D1 C1 -> compile (step/op1 D1) C.
ev1 : step (ss (ss zz)) (ss (ss zz)) = step/s (step/s step/z).
