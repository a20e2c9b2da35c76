%% random signature, 35 declarations
nn : type.
zero : nn.
succ : nn -> nn.
f : nn -> nn = [w] succ (succ (succ w)).
colist : cotype.
cons : nn -> colist -> colist.
st : colist = cons (succ zero) (cons zero zeros).
zeros : colist = st.
count : nn -> colist = [x] cons x (count (succ x)).
from0 : colist = count zero.
tl : colist -> colist = [y] cons zero y.
h : colist = tl h. exp : type.
zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.

evz : eval zz zz.
evs : eval E V -> eval (ss E) (ss V). code : type.
halt : code.
op : exp -> code -> code. conc : code -> code -> code -> type.
apn : conc halt C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).

comp : eval E V -> code -> type.

ccz : comp evz (op zz halt).

comp_s : conc C1 (op zz halt) C -> comp D1 C1 -> comp (evs D1) C.

op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp/op1 : conc C1 halt C -> comp D1 C1 -> comp (eval/op1 D1) C.
dv : eval (ss (ss zz)) (ss (ss zz)) = evs (evs evz).
same : nn -> nn -> type.
rf : same N N.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
pf : same zero zero = rf.
