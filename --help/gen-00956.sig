nn : type.
nz : nn.
s : nn -> nn.   %% comment
one : nn = s (s (s (s nz))).
m : nn = s (s nz).
plus : nn -> nn -> nn -> type.
plus/z : {n : nn} plus nz n n.

ps : {m : nn} {n : nn} {p : nn} plus m n p -> plus (s m) n (s p).
one+one : plus (s nz) (s nz) (s (s nz)) = ps _ _ _ (plus/z _).
one+one2 : plus nz (s nz) (s nz) = plus/z _.   %% comment
stream : cotype.
cons : nn -> stream -> stream.   %% comment
evens : stream = cons m evens.
ones : stream = cons m (cons (s (s nz)) evens2).
evens2 : stream = ones.
from : nn -> stream = [x] cons x (from (s x)). from0 : stream = from nz.
omega : nn = s omega.
exp : type.
lit : exp.   %% comment
ss : exp -> exp.
ev : exp -> exp -> type.   %% comment
ev/z : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V).
instr : type.
cnil : instr.
ins : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : ev E V -> instr -> type.
ccz : comp ev/z (ins lit cnil).
ccs : conc C1 (ins lit cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : exp -> exp.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : conc C1 cnil C -> comp D1 C1 -> comp (ev/op1 D1) C.
op2 : exp -> exp -> exp.   %% comment
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev/op2 D1 D2) C.
run : ev (ss lit) (ss lit) = ev_s ev/z.
