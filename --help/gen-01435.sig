%% random signature, 38 declarations
num : type. z : num.
ns : num -> num.
exp : type.
zz : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.
evs : ev E V -> ev (inc E) (inc V).
instr : type.
halt : instr.
op : exp -> instr -> instr. app : instr -> instr -> instr -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : {a : exp} {v : exp} ev a v -> instr -> type.
comp_z : cc _ _ ev_z (op zz halt).
comp_s : app C1 (op zz halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
f1 : exp -> exp. ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : app C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
run : ev (inc zz) (inc (inc zz)) = evs ev_z.
compiled : cc _ _ (evs ev_z) (op zz (op zz halt)) = comp_s (app_op app/n) comp_z.
exp2 : type. abs : (exp2 -> exp2) -> exp2.
ap : exp2 -> exp2 -> exp2.
sz : exp2 -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sz/lam : ({y : exp2} sz y (ns z) -> sz (F y) N) -!> sz (abs F) (ns N).
term1 : exp2 = abs ([y] ap (abs ([q] q)) y).
d : sz term1 (ns (ns (ns (ns z)))) = sz/lam ([y] [h] sz/a (sz/lam ([q] [g] g)) h).
beta : exp2 -> exp2 -> type.
beta/b : beta (ap (abs F) E) (F E).
b1 : beta (ap (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b. tag : num -> type.
mk : {n : num} tag n.
chk : {y} tag y -> type.
ok1 : chk _ (mk (ns (ns z))).
