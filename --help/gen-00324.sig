%% random signature, 36 declarations
nn : type.
z : nn.
succ : nn -> nn.
colist : cotype.
cons : nn -> colist -> colist.
ones : colist = st.
st : colist = cons (succ z) ones.
from : nn -> colist = [n] cons n (from (succ n)).

from0 : colist = from z.
omega : nn = succ omega.
e : type.
lit : e. inc : e -> e. step : e -> e -> type.
evz : step lit lit.   %% comment
step/s : step E V -> step (inc E) (inc V). prog : type. cnil : prog.
op : e -> prog -> prog. app : prog -> prog -> prog -> type.
app_nil : app cnil C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : step E V -> prog -> type.
ccz : cc evz (op lit cnil).

cc/s : app C1 (op lit cnil) C -> cc D1 C1 -> cc (step/s D1) C.

op1 : e -> e.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : app C1 cnil C -> cc D1 C1 -> cc (step/op1 D1) C. f2 : e -> e -> e.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
cc/f2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.
run : step lit lit = evz.
same : nn -> nn -> type.
rf : {m : nn} same m m.
eq1 : same z z = rf _.
q : same z z = rf _.
