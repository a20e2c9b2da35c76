nat : type.
zero : nat.
suc : nat -> nat.
three : nat = zero.
add : nat -> nat = [y] suc y.
inc : nat -> nat = [v] suc (suc v).
exp : type.
zz : exp.
inc2 : exp -> exp.
ev : exp -> exp -> type.
evz : ev zz zz.
ev_s : ev E V -> ev (inc2 E) (inc2 V).
code : type.
done : code.
push : exp -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3). cc : {e : exp} {v : exp} ev e v -> code -> type.
cc/z : cc _ _ evz (push zz done).
cc/s : cat C1 (push zz done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
f1 : exp -> exp.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.

f2 : exp -> exp -> exp.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
cc/f2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C.   %% comment
run : ev (inc2 (inc2 zz)) (inc2 (inc2 zz)) = ev_s (ev_s evz).
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/lam : ({y} sz y (suc zero) -> sz (F y) N) -> sz (lam F) (suc N).
d : sz (lam ([v] v)) (suc (suc (suc zero))) = sz/lam ([v] [k] k).
sz1 : sz (lam ([y] ap y y)) (suc (suc (suc three))) = sz/lam ([y] [k] sa k k).
ex : sz (lam ([y] lam ([w] y))) (suc (suc (suc zero))) = sz/lam ([y] [k] sz/lam ([w] [g] k)). eq : nat -> nat -> type.

refl : {m : nat} eq m m.
e : eq (suc zero) (suc zero) = refl _.
p : nat -> type.
isc : p zero.
pq : p zero = isc.
vd : nat -> type.
impl2 : vd N = impl2.
