num : type.
z : num.   %% comment
ns : num -> num.
list : num -> type. vn : list z.
vc : {n : num} {q : num} list n -> list (ns n).
v : list (ns z) = vc _ (ns (ns z)) vn. eql : {m : num} list m -> list m -> type. eqv/r : {unknownname : num} {w} eql n w w.
eq1 : eql _ (vc _ (ns (ns z)) vn) (vc _ (ns (ns z)) vn) = eqv/r _ _. grow : {n : num} list n -> list (ns n) = [n] [w] vc _ z w.
gv : list (ns z) = grow z vn.
e : type.
lit : e.
es : e -> e. ev : e -> e -> type.
ev_z : ev lit lit. ev_s : ev E V -> ev (es E) (es V).
code : type.
done : code.
push : e -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.

conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : ev E V -> code -> type.
comp_z : cc ev_z (push lit done).   %% comment
cc/s : conc C1 (push lit done) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : conc C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.

f3 : e -> e -> e -> e.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
cc/f3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev/f3 D1 D2 D3) C.   %% comment
dv : ev lit lit = ev_z.
f : num -> num = [y] y.
k : num -> num = [x] ns (f x) z.
f4 : num -> num = [b] ns (ns z).
