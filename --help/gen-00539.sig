%% random signature, 48 declarations
num : type. o : num.
ns : num -> num.
one : num = ns (ns (ns (ns o))).
vec : num -> type.
vn : vec o.
vcons : num -> vec N -> vec (ns N).
v : vec o = vn. cat : {m : num} {j : num} {p : num} vec m -> vec j -> vec p -> type.

cat/n : cat o N N vn V V.
cat/c : cat M N P V W U -> cat (ns M) N (ns P) (vcons X V) W (vcons X U).
apd : cat _ _ _ (vcons (ns (ns o)) vn) vn (vcons (ns (ns o)) vn) = cat/c cat/n.
eqv : {m : num} vec m -> vec m -> type.   %% comment
eqv/r : {n : num} {w} eqv n w w.
eq1 : eqv (ns (ns o)) (vcons (ns o) (vcons (ns (ns o)) vn)) (vcons (ns o) (vcons (ns (ns o)) vn)) = eqv/r _ _.
e : type.
lit : e. inc : e -> e.
ev : e -> e -> type.
ev_z : ev lit lit.   %% comment
evs : ev E V -> ev (inc E) (inc V).
prog : type.
cnil : prog.
op : e -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app cnil C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : ev E V -> prog -> type.
compile/z : compile ev_z (op lit cnil).
ccs : app C1 (op lit cnil) C -> compile D1 C1 -> compile (evs D1) C.
f1 : e -> e.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : app C1 cnil C -> compile D1 C1 -> compile (ev/f1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2). compile/op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/op2 D1 D2) C.
t3 : e -> e -> e -> e.
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).   %% comment
compile/t3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C.
run : ev lit lit = ev_z.
exp : type. lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1). sz/lam : ({x : exp} sz x (ns o) -> sz (F x) N) -> sz (lam F) (ns N). sz1 : sz (lam ([y] y)) (ns (ns o)) = sz/lam ([y] [k] k).
d : sz (lam ([y] y)) (ns (ns o)) = sz/lam ([y] [k] k).
