num : type. z : num.
succ : num -> num.
k : num = succ z.
plus2 : num -> num = [v] succ (succ v).
pl : num -> num -> num -> type.   %% comment
pz : pl z N N.
ps : pl M N P2 -> pl (succ M) N (succ P2).
sum : pl (succ (succ (succ z))) k (succ (succ (succ k))) = ps (ps (ps pz)). d : pl (succ k) z (succ (succ z)) = ps (ps pz).
double : num -> num -> type.
di : pl N N M -> double N M.
dd : double (plus2 k) (succ (succ (succ (succ (succ k))))) = di (ps (ps (ps pz))).
v : num -> type.
vnil : v z.
vc : num -> v N -> v (succ N).
w : v (succ z) = vc (succ z) vnil.
xs : v (succ (succ (succ z))) = vc z (vc k vnil).
pad : {n : num} v n -> v (succ n) = [n] [y1] vc z y1.
pushed : v (succ k) = pad (succ z) (vc k vnil).
tm : type.
zz : tm.
inc : tm -> tm.

step : tm -> tm -> type.
evz : step zz zz.

ev_s : step E V -> step (inc E) (inc V).
instr : type.
halt : instr.
ins : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).   %% comment
comp : step E V -> instr -> type.
ccz : comp evz (ins zz halt).
comp_s : conc C1 (ins zz halt) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp/op1 : conc C1 halt C -> comp D1 C1 -> comp (step/op1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
ev1 : step (inc zz) (inc (inc zz)) = ev_s evz.
