nn : type.
nz : nn.
suc : nn -> nn.
str : cotype.
sc : nn -> str -> str.
b : str = zeros. zeros : str = sc (suc nz) st.
st : str = sc (suc (suc nz)) (sc (suc nz) ones).
ones : str = sc (suc nz) b.
count : nn -> str = [m] sc m (count (suc m)).
from0 : str = count nz.
e : type.
zz : e.
inc : e -> e.
eval : e -> e -> type.
evz : eval zz zz.
ev_s : eval E V -> eval (inc E) (inc V).
prog : type.
cnil : prog.
op : e -> prog -> prog.
conc : prog -> prog -> prog -> type.

conc_nil : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : eval E V -> prog -> type.
compile/z : compile evz (op zz cnil).
comp_s : conc C1 (op zz cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : conc C1 cnil C -> compile D1 C1 -> compile (eval/op1 D1) C.

t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2). compile/t2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C.
op3 : e -> e -> e -> e.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).   %% comment
compile/op3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_op3 D1 D2 D3) C.
dv : eval (inc (inc zz)) (inc (inc zz)) = ev_s (ev_s evz).
mark : nn -> type. tagged : {n : nn} mark n. chk : {y} mark y -> type.
hd : chk _ (tagged (suc (suc (suc nz)))).   %% comment
