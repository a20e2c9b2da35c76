nn : type.
nz : nn.
suc : nn -> nn.
plus2 : nn -> nn = [y] suc (suc (suc y)).
exp : type.

zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.
evs : ev E V -> ev (ss E) (ss V).
code : type.
done : code.
ins : exp -> code -> code.   %% comment
conc : code -> code -> code -> type.
conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : {a : exp} {v : exp} ev a v -> code -> type.
ccz : cc _ _ ev_z (ins zz done).
comp_s : conc C1 (ins zz done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).

cc/f1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev/f1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
ev1 : ev (ss (ss zz)) (ss (ss zz)) = evs (evs ev_z).

same : nn -> nn -> type.
rf : {m : nn} same m m.
e : same (suc (suc (suc (suc nz)))) (suc (suc (suc (suc nz)))) = rf _.
e2 : same (suc (suc nz)) (suc (suc nz)) = rf _.
q : same (suc (suc (suc (suc nz)))) (suc (suc (suc (suc nz)))) = rf _.
is : nn -> type.
pp : is (suc (suc nz)).
pd : is (suc (suc nz)) = pp.
