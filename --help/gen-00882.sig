%% random signature, 27 declarations
num : type.
zero : num.
s : num -> num.
dbl : num -> num = [a] s (s a). dbl2 : num -> num = [b] s b.
e : type.
ez : e.
ss : e -> e.
ev : e -> e -> type. ev_z : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
code : type.   %% comment
halt : code.
op : e -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : {a : e} {v : e} ev a v -> code -> type.
comp_z : cc _ _ ev_z (op ez halt).
comp_s : conc C1 (op ez halt) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : e -> e.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1). comp_op1 : conc C1 halt C -> unknownname _ _ D1 C1 -> cc _ _ (ev/op1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).

comp_op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/op2 D1 D2) C.
run : ev (ss ez) (ss ez) = ev_s ev_z.
