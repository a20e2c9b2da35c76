num : type. z : num.
suc : num -> num.
exp : type. lit : exp.
ss : exp -> exp.
step : exp -> exp -> type.
ev_z : step lit lit.
evs : step E V -> step (ss E) (ss V).
prog : type.
done : prog.
op : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).   %% comment
cc : step E V -> prog -> type.
comp_z : cc ev_z (op lit done).
comp_s : conc C1 (op lit done) C -> cc D1 C1 -> cc (evs D1) C.
t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
cc/t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
dv : step lit lit = ev_z.
eq : num -> num -> type.
eq/refl : {m : num} eq m m.
q : eq (suc (suc (suc (suc z)))) (suc (suc (suc (suc z)))) = eq/refl _.
pf : eq (suc (suc (suc z))) (suc (suc (suc z))) = eq/refl _.
tree : type.
leaf : tree -> tree -> tree.   %% comment
mk : tree.
k : num -> num = [x] x.
h : tree -> tree -> tree = [b] [a] mk.
def : num = k z.
