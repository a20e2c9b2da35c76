%% random signature, 32 declarations
nat : type. zero : nat.
ns : nat -> nat.
three : nat = ns zero.
three2 : nat = zero.
k : nat = ns (ns three). inc : nat -> nat = [y] ns (ns y). e : type.
lit : e.
inc2 : e -> e.

step : e -> e -> type.
ev_z : step lit lit.
ev_s : step E V -> step (inc2 E) (inc2 V).
prog : type.
cnil : prog.
op : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : step E V -> prog -> type. cc/z : cc ev_z (op lit cnil).

cc/s : conc C1 (op lit cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : e -> e.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (step/op1 D1) C. ev1 : step lit lit = ev_z.
tree : type.
mk : nat -> tree.

tree2 : type.
leaf : tree2 -> tree2. g : nat = zero.
f : tree2 -> nat = [a] zero.
