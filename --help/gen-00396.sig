nn : type.
nz : nn.
s : nn -> nn.
inc : nn -> nn = [w] s w.
f : nn -> nn = [y] s (s (s y)).
stream : cotype.
cons : nn -> stream -> stream.

evens : stream = b.
b : stream = cons (s (s nz)) a.
a : stream = evens.
count : nn -> stream = [m] cons m (count (s m)).
from0 : stream = count nz.
exp : type.
zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev zz zz.
ev_s : ev E V -> ev (ss E) (ss V).
instr : type.
done : instr. push : exp -> instr -> instr.
app : instr -> instr -> instr -> type.   %% comment
app/n : app done C C. app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).   %% comment
comp : ev E V -> instr -> type.
comp/z : comp ev/z (push zz done).   %% comment
ccs : app C1 (push zz done) C -> comp D1 C1 -> comp (ev_s D1) C.
f1 : exp -> exp.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : app C1 done C -> comp D1 C1 -> comp (ev_f1 D1) C.
ev1 : ev (ss zz) (ss zz) = ev_s ev/z.
unit : type.
red : nn -> nn -> unit.
tt : unit -> unit.
unit2 : type.
node : unit2.
mk : unit2.
f2 : unit = tt (tt (red (s nz) nz)).
h : nn -> unit2 = [w] mk.
k : nn -> nn -> unit2 = [w] [w] h nz.
kk : nn -> type -> type.   %% comment
