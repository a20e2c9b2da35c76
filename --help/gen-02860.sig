peano : type.
z : peano.
ns : peano -> peano.
two : peano = ns z.
one : peano = ns (ns (ns two)).
v : peano -> type.
vn : v z.
vc : peano -> v N -> v (ns N).   %% comment
w : v z = vn.
pair : v (ns (ns (ns z))) = vc z (vc (ns two) (vc z vn)).
cat : {m : peano} {j : peano} {p : peano} v m -> v j -> v p -> type.
cat/nil : cat z N N vn V V.
cat/c : cat M N P V W U -> cat (ns M) N (ns P) (vc X V) W (vc X U).
cat1 : cat _ _ _ (vc (ns z) (vc (ns z) vn)) vn (vc (ns z) (vc (ns z) vn)) = cat/c (cat/c cat/nil).
same : {n : peano} v n -> v n -> type.
eqv/r : {n : peano} {x1} same n x1 x1.
eq1 : same _ (vc (ns (ns z)) vn) (vc (ns (ns z)) vn) = eqv/r _ _.
pad : {m : peano} v m -> v (ns m) = [m] [y1] vc (ns (ns z)) y1.   %% comment
pushed : v (ns (ns z)) = pad (ns z) (vc (ns (ns z)) vn).
exp : type. zz : exp.   %% comment
inc : exp -> exp.
step : exp -> exp -> type.
evz : step zz zz.
evs : step E V -> step (inc E) (inc V).
prog : type.   %% comment
done : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.

conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {e : exp} {b : exp} step e b -> prog -> type.
comp/z : comp _ _ evz (push zz done).
ccs : conc C1 (push zz done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : exp -> exp.
t1 : exp -> exp. ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
t2 : exp -> exp -> exp.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/t2 D1 D2) C.
run : step zz zz = evz.
exp2 : type.
fn : (exp2 -> exp2) -> exp2.
at : exp2 -> exp2 -> exp2.
sz : exp2 -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({y : exp2} sz y (ns z) -> sz (F y) N) -> sz (fn F) (ns N).
sz1 : sz (fn ([y] y)) (ns two) = sz/lam ([y] [k] k).
d : sz (fn ([y] y)) (ns (ns z)) = sz/lam ([y] [k] k).
d2 : sz (fn ([y] y)) (ns (ns z)) = sz/lam ([y] [k] k).
