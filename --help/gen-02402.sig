nn : type.
zero : nn.
suc : nn -> nn.
vec : nn -> type.
vn : vec zero.
cons : {m : nn} nn -> vec m -> vec (suc m).
xs : vec (suc zero) = cons _ zero vn.
pad : {n : nn} vec n -> vec (suc n) = [n] [w] cons _ (suc (suc zero)) w.
pushed : vec (suc zero) = pad zero vn.
exp : type.
zz : exp.
es : exp -> exp. step : exp -> exp -> type.
ev_z : step zz zz.
ev_s : step E V -> step (es E) (es V).
prog : type.
cnil : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : step E V -> prog -> type.
ccz : cc ev_z (push zz cnil).
comp_s : conc C1 (push zz cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : exp -> exp. ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (ev_op1 D1) C.
run : step (es zz) (es zz) = ev_s ev_z.
