nn : type.
nz : nn.
s : nn -> nn.
exp : type.
zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.   %% comment
ev_s : ev E V -> ev (ss E) (ss V).
code : type.
cnil : code.
push : exp -> code -> code.

conc : code -> code -> code -> type.
conc/n : conc cnil C C.   %% comment
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : ev E V -> code -> type.
ccz : comp ev_z (push zz cnil).
comp/s : conc C1 (push zz cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
f1 : exp -> exp. ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : conc C1 cnil C -> comp D1 C1 -> comp (ev/f1 D1) C.
op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev/op2 D1 D2) C. f3 : exp -> exp -> exp -> exp.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev/f3 D1 D2 D3) C.
dv : ev zz zz = ev_z.
compiled : comp ev_z (push zz cnil) = ccz.
lab : nn -> type. tagged : {x} lab x.
use : {y} lab y -> type.
hd : use _ (tagged (s (s nz))).
tree : type.
leaf : nn -> tree. k : nn -> tree = [w] leaf (s (s nz)).   %% comment
k2 : tree -> nn = [w] nz.
f : tree -> tree -> tree = [x] [b] k nz.
f2 : nn -> tree = [a] k nz.
