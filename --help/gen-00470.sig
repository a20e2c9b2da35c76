%% random signature, 46 declarations
nat : type.

o : nat.
s : nat -> nat.
two : nat = s (s o). add : nat -> nat = [a] s (s a).

e : type.
zz : e.
inc : e -> e.
step : e -> e -> type.
step/z : step zz zz.
ev_s : step E V -> step (inc E) (inc V).
instr : type.
halt : instr.
push : e -> instr -> instr. app : instr -> instr -> instr -> type.
app/n : app halt C C. apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : {a : e} {b : e} step a b -> instr -> type.
ccz : compile _ _ step/z (push zz halt).
comp_s : app C1 (push zz halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1). comp_t1 : app C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
op2 : e -> e -> e.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
compile/op2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.

f3 : e -> e -> e -> e.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/f3 D1 D2 D3) C.
ev1 : step (inc zz) (inc (inc zz)) = ev_s step/z.
cd : compile _ _ (ev_s step/z) (push zz (push zz halt)) = comp_s (apo app/n) ccz.
exp : type.
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> nat -> type. sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/lam : ({y : exp} sz y (s o) -> sz (F y) N) -> sz (abs F) (s N).
term1 : exp = abs ([v] ap v v).
d : sz term1 (add o) = sz/lam ([v] [k] sz/ap k k).
ex_t : exp = abs ([v] abs ([w] v)).
ex : sz ex_t (s two) = sz/lam ([v] [k] sz/lam ([w] [g] k)).
sz1 : sz (abs ([y] ap (abs ([q] q)) y)) (s (s two)) = sz/lam ([y] [k] sz/ap (sz/lam ([q] [g] g)) k).
mark : nat -> type.
lbl : {x} mark x.
chk : {y} mark y -> type. ok1 : chk _ (lbl (s (s (s o)))).
