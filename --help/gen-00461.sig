nn : type.
z : nn.

s : nn -> nn.   %% comment
two : nn = s (s (s (s z))).

one : nn = s (s z).
e : type.
lit : e.
inc : e -> e.
step : e -> e -> type.
ev_z : step lit lit.
step/s : step E V -> step (inc E) (inc V).

code : type.
cnil : code.
push : e -> code -> code.
conc : code -> code -> code -> type. conc_nil : conc cnil C C.   %% comment
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {a : e} {b : e} step a b -> code -> type. ccz : cc _ _ ev_z (push lit cnil).
ccs : conc C1 (push lit cnil) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C.
t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1). cc/t1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (step/t1 D1) C.
f2 : e -> e -> e.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C. f3 : e -> e -> e -> e.
ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).

cc/f3 : conc C1 C2 A2 -> conc A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f3 D1 D2 D3) C.
ev1 : step (inc (inc lit)) (inc (inc lit)) = step/s (step/s ev_z).
