%% random signature, 38 declarations
peano : type.

nz : peano.
ns : peano -> peano. plus2 : peano -> peano = [x] ns (ns (ns x)).
exp : type. zz : exp. ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev zz zz.
ev/s : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog.
ins : exp -> prog -> prog.
cat : prog -> prog -> prog -> type. cat_nil : cat done C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {e : exp} {v : exp} ev e v -> prog -> type.
ccz : cc _ _ evz (ins zz done).

comp_s : cat C1 (ins zz done) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.

t1 : exp -> exp.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
cc/t1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
cc/t2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/t2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
cc/f3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f3 D1 D2 D3) C.   %% comment
run : ev (ss zz) (ss zz) = ev/s evz.
exp2 : type.
lam : (exp2 -> exp2) -> exp2.
ap : exp2 -> exp2 -> exp2.
sz : exp2 -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1). sl : ({y} sz y (ns nz) -> sz (F y) N) -> sz (lam F) (ns N).
d : sz (lam ([v] v)) (ns (ns nz)) = sl ([v] [k] k).
term1 : exp2 = lam ([v] ap v v).

sz1 : sz term1 (plus2 nz) = sl ([v] [k] sz/a k k).
