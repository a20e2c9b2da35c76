%% random signature, 43 declarations
nn : type.
zero : nn.
suc : nn -> nn.
one : nn = suc (suc zero).
k : nn = suc (suc one).
dbl : nn -> nn = [v] suc (suc v).
add : nn -> nn = [y] suc (suc y).   %% comment
plus : nn -> nn -> nn -> type.
pz : plus zero N N.
plus_s : plus M N P -> plus (suc M) N (suc P).
der : plus zero one (suc (suc zero)) = pz.
dbl2 : nn -> nn -> type.
dbl2/i : plus N N M2 -> dbl2 N M2.
dd : dbl2 zero zero = dbl2/i pz.
exp : type.
lit : exp.
ss : exp -> exp.
ev : exp -> exp -> type.

evz : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V).
instr : type.
cnil : instr.
push : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc cnil C C.

apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {e : exp} {v : exp} ev e v -> instr -> type. ccz : comp _ _ evz (push lit cnil).
comp_s : conc C1 (push lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev/f1 D1) C.

t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/t2 D1 D2) C.
ev1 : ev (ss lit) (ss lit) = ev_s evz.
id : nn -> nn -> type.
id/refl : {m : nn} id m m.
e : id one (suc (suc zero)) = id/refl _.
p : nn -> type. isc : p zero.
pq : p zero = isc. e : id one (suc (suc zero)) = id/refl _.
