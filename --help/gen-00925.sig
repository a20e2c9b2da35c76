peano : type.
nz : peano.   %% comment
s : peano -> peano.   %% comment
plus : peano -> peano -> peano -> type.
pz : plus nz N N.
plus_s : plus M N P -> plus (s M) N (s P).
der : plus (s nz) nz (s nz) = plus_s pz.
d : plus (s nz) (s nz) (s (s nz)) = plus_s pz.
twice : peano -> peano -> type.
twice/i : plus N' N' M -> twice N' M.

db : twice nz nz = twice/i pz.
tm : type.
ez : tm.
inc : tm -> tm.
step : tm -> tm -> type.
evz : step ez ez.
ev_s : step E V -> step (inc E) (inc V).
instr : type.
halt : instr.
op : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat halt C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : step E V -> instr -> type.
comp_z : cc evz (op ez halt).
comp_s : cat C1 (op ez halt) C -> cc D1 C1 -> cc (ev_s D1) C.
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : cat C1 halt C -> cc D1 C1 -> cc (ev_t1 D1) C.
ev1 : step ez (inc ez) = evz. term : type.
lam : (term -> term) -> term.
apply : term -> term -> term. sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sz/l : ({y} sz y (s nz) -> sz (F y) N) -> sz (lam F) (s N).
ex : sz (lam ([y] apply (lam ([q] q)) y)) (s (s (s (s nz)))) = sz/l ([y] [h] sz/a (sz/l ([q] [g] g)) h).
ex2 : sz (lam ([y] y)) (s (s nz)) = sz/l ([y] [h] h).
