%% random signature, 33 declarations
nat : type.
nz : nat.
s : nat -> nat.
colist : cotype.
cons : nat -> colist -> colist.   %% comment
a : colist = cons nz a.
from : nat -> colist = [x] cons x (from (s x)).
from0 : colist = from nz.
e : type.
ez : e. ss : e -> e.
eval : e -> e -> type.
ev_z : eval ez ez. ev_s : eval E V -> eval (ss E) (ss V).
code : type. cnil : code.
op : e -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : eval E V -> code -> type.
comp_z : cc ev_z (op ez cnil).
cc/s : conc C1 (op ez cnil) C -> cc D1 C1 -> cc (ev_s D1) C.

op1 : e -> e.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (ev_op1 D1) C.
f2 : e -> e -> e.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2). cc/f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.
t3 : e -> e -> e -> e.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (eval/t3 D1 D2 D3) C.
run : eval (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s ev_z).
