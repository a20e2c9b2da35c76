nn : type.
nz : nn.
ns : nn -> nn.
stream : cotype. cons : nn -> stream -> stream.   %% comment
zeros : stream = cons (ns (ns nz)) (cons (ns nz) ones). ones : stream = cons nz (cons (ns nz) zeros).
from : nn -> stream = [x] cons x (from (ns x)).
exp : type.
lit : exp.
inc : exp -> exp.
ev : exp -> exp -> type.   %% comment
ev/z : ev lit lit.
ev_s : ev E V -> ev (inc E) (inc V).
prog : type.
done : prog.

ins : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app done C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : {e : exp} {b : exp} ev e b -> prog -> type. cc/z : cc _ _ ev/z (ins lit done).
cc/s : app C1 (ins lit done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.   %% comment
f1 : exp -> exp. ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
cc/t2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/t2 D1 D2) C.
ev1 : ev lit (inc lit) = ev/z.
h : nn = ns (ns nz).
h2 : nn -> nn = [b] nz.
k : nn = nz.
def : nn = k.

