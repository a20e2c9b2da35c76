peano : type.
zero : peano. s : peano -> peano.   %% comment
add : peano -> peano -> peano -> type.
pz : {y : peano} add zero y y.
add_s : {m : peano} {n : peano} {p : peano} add m n p -> add (s m) n (s p).
one+one : add (s zero) zero (s zero) = add_s _ _ _ (pz _).
double : peano -> peano -> type.
double/i : add N N M -> double N M.
d2 : double (s (s (s zero))) (s (s (s (s (s (s zero)))))) = double/i (add_s (s (s zero)) (s (s (s zero))) (s (s (s (s (s zero))))) (add_s _ _ _ (add_s zero (s (s (s zero))) (s (s (s zero))) (pz _)))). exp : type.

ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev ez ez.
ev/s : ev E V -> ev (ss E) (ss V).
code : type.
halt : code.
op : exp -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc halt C C. apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3). compile : ev E V -> code -> type.
comp_z : compile ev_z (op ez halt).
ccs : conc C1 (op ez halt) C -> compile D1 C1 -> compile (ev/s D1) C. f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> compile D1 C1 -> compile (ev/f1 D1) C.
run : ev (ss (ss ez)) (ss (ss ez)) = ev/s (ev/s ev_z).
tag : peano -> type. lbl : {n : peano} tag n.
holds : {y} tag y -> type.
hd : holds _ (lbl (s (s zero))).
