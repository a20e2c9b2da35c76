%% random signature, 37 declarations
nat : type.
nz : nat.
ns : nat -> nat.
v : nat -> type. nil : v nz.
cons : nat -> v N -> v (ns N).
v2 : v (ns (ns (ns nz))) = cons nz (cons nz (cons (ns (ns nz)) nil)).
xs : v (ns (ns nz)) = cons (ns nz) (cons (ns nz) nil).
append : {i : nat} {j : nat} {k : nat} v i -> v j -> v k -> type.
an : append nz N N nil V V.
append/cons : append M N P V W U -> append (ns M) N (ns P) (cons X V) W (cons X U).
ap : append (ns (ns nz)) nz (ns (ns nz)) (cons nz (cons (ns (ns nz)) nil)) nil (cons nz (cons (ns (ns nz)) nil)) = append/cons (append/cons an).
exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).

prog : type.
cnil : prog.
ins : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat cnil C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : ev E V -> prog -> type.
comp_z : compile ev_z (ins ez cnil).
ccs : cat C1 (ins ez cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : exp -> exp.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> compile D1 C1 -> compile (ev/op1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2). comp_t2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp. ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev/t3 D1 D2 D3) C.
run : ev (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s ev_z).

