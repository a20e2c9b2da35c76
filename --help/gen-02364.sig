nn : type.   %% comment
zero : nn.
s : nn -> nn.
one : nn = s zero.
m : nn = zero.
m2 : nn = s (s (s zero)).
exp : type.
zz : exp.

inc : exp -> exp.
ev : exp -> exp -> type.   %% comment
ev/z : ev zz zz.   %% comment
ev_s : ev E V -> ev (inc E) (inc V). instr : type.   %% comment
done : instr.
op : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app done C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : ev E V -> instr -> type.
comp/z : comp ev/z (op zz done).
ccs : app C1 (op zz done) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : exp -> exp. ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1). comp/t1 : app C1 done C -> comp D1 C1 -> comp (ev_t1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2). comp/f2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.   %% comment
dv : ev zz zz = ev/z.
exp2 : type.
fn : (exp2 -> exp2) -> exp2.
at : exp2 -> exp2 -> exp2.
sz : exp2 -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sz/l : ({x : exp2} sz x (s zero) -> sz (F x) N) -> sz (fn F) (s N).   %% comment
idt : exp2 = fn ([v] at (fn ([q] q)) v).
sz1 : sz idt (s m2) = sz/l ([v] [k] sz/ap (sz/l ([q] [g] g)) k).
sz1'2 : sz (fn ([v] at v v)) (s (s (s zero))) = sz/l ([v] [k] sz/ap k k).
d : sz (fn ([y] y)) (s (s zero)) = sz/l ([y] [k] k).
