%% random signature, 38 declarations
num : type. zero : num.
suc : num -> num.
tm : type.
zz : tm.
es : tm -> tm.
ev : tm -> tm -> type.
evz : ev zz zz. ev/s : ev E V -> ev (es E) (es V).
prog : type.
halt : prog.
ins : tm -> prog -> prog.   %% comment
conc : prog -> prog -> prog -> type.
apn : conc halt C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).   %% comment
cc : ev E V -> prog -> type.
cc/z : cc evz (ins zz halt).
comp_s : conc C1 (ins zz halt) C -> cc D1 C1 -> cc (ev/s D1) C.
t1 : tm -> tm.

ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 halt C -> cc D1 C1 -> cc (ev_t1 D1) C.
f2 : tm -> tm -> tm.   %% comment
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
cc/f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/f2 D1 D2) C. run : ev (es (es zz)) (es (es zz)) = ev/s (ev/s evz).
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.
sz : term -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1). sz/l : ({x} sz x (suc zero) -> sz (F x) N) -> sz (lam F) (suc N).
ex_t : term = lam ([y] at (lam ([q] q)) y).
ex : sz ex_t (suc (suc (suc (suc zero)))) = sz/l ([y] [k] sz/ap (sz/l ([q] [g] g)) k).
sz1 : sz (lam ([y] at (lam ([q] q)) y)) (suc (suc (suc (suc zero)))) = sz/l ([y] [k] sz/ap (sz/l ([q] [g] g)) k).
tag : num -> type.
tagged : {n} tag n.
use : {y} tag y -> type.
used : use _ (tagged (suc (suc (suc zero)))). 