num : type.
zero : num.
suc : num -> num.
v : num -> type.
vnil : v zero.

vcons : num -> v Nx -> v (suc Nx).
xs : v zero = vnil.
e : type.

ez : e.
inc : e -> e.
ev : e -> e -> type.

ev_z : ev ez ez.
evs : ev E V -> ev (inc E) (inc V).
code : type.
cnil : code.
ins : e -> code -> code. conc : code -> code -> code -> type.
apn : conc cnil C C
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).

comp : {a : e} {b : e} ev a b -> code -> type.
comp/z : comp _ _ ev_z (ins ez cnil).
comp_s : conc C1 (ins ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : e -> e.

ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
t2 : e -> e -> e.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.
ev1 : ev ez ez = ev_z.
