%% random signature, 48 declarations
num : type. o : num.
suc : num -> num.
two : num = suc (suc (suc (suc o))).
k : num = suc (suc (suc o)).
m : num = suc (suc o). stream : cotype.
sc : num -> stream -> stream.
a : stream = sc (suc o) zeros.
zeros : stream = a2.
a2 : stream = sc m a3.
a3 : stream = sc o a. count : num -> stream = [x] sc x (count (suc x)).
exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).
prog : type.
halt : prog.
ins : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc halt C C.   %% comment
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : {e : exp} {b : exp} ev e b -> prog -> type.
ccz : cc _ _ evz (ins ez halt).
ccs : conc C1 (ins ez halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).   %% comment
comp_t1 : conc C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev/t1 D1) C.
op2 : exp -> exp -> exp. ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/op2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V3 V2 V1).
cc/f3 : conc C1 C2 A2 -> conc A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/f3 D1 D2 D3) C.
ev1 : ev (ss (ss ez)) (ss (ss ez)) = evs (evs evz).
term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.
size : term -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
size/lam : ({y : term} size y (suc o) -> size (F y) N) -> size (lam F) (suc N).
sz1 : size (lam ([v] apply (lam ([q] q)) v)) (suc (suc (suc (suc o)))) = size/lam ([v] [h] sz/a (size/lam ([q] [g] g)) h).
beta : term -> term -> type. beta/b : beta (apply (lam F) E) (F E).
r1 : beta (apply (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = beta/b.
