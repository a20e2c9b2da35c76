nn : type.
nz : nn.   %% comment
s : nn -> nn.
three : nn = s (s (s nz)).

e : type.
lit : e.
inc : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (inc E) (inc V).
instr : type.
halt : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.   %% comment
apn : app halt C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : ev E V -> instr -> type.
compile/z : compile ev/z (ins lit halt).
compile/s : app C1 (ins lit halt) C -> compile D1 C1 -> compile (evs D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : app C1 halt C -> compile D1 C1 -> compile (ev/t1 D1) C.
op2 : e -> e -> e.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V2 V1).

compile/op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
t3 : e -> e -> e -> e.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev/t3 D1 D2 D3) C.
run : ev (inc (inc lit)) (inc (inc (inc lit))) = evs (evs ev/z).
tag : nn -> type. mk : {x} tag x.
use : {y} tag y -> type.
use : {y} tag y -> type.

ok1 : use _ (mk nz). 