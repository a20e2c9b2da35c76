nn : type. z : nn. ns : nn -> nn.   %% comment
e : type.
lit : e.
es : e -> e.
step : e -> e -> type.
evz : step lit lit.
step/s : step E V -> step (es E) (es V).
prog : type.
done : prog.
ins : e -> prog -> prog.
app : prog -> prog -> prog -> type.

app_nil : app done C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : step E V -> prog -> type.
comp_z : compile evz (ins lit done).
ccs : app C1 (ins lit done) C -> compile D1 C1 -> compile (step/s D1) C.

t1 : e -> e. step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> compile D1 C1 -> compile (step/t1 D1) C.
ev1 : step lit lit = evz. term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1). sz/l : ({y} sz y (ns z) -> sz (F y) N) -> sz (fn F) (ns N). ex : sz (fn ([y] fn ([w] y))) (ns (ns z)) = sz/l ([y] [k] sz/l ([w] [g] k)).
red : term -> term -> type.
red/b : red (ap (fn F) E) (F E).   %% comment
r1 : red (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = red/b.
