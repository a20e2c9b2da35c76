nn : type.
zero : nn.
ns : nn -> nn.
k : nn = ns (ns (ns (ns zero))).
f : nn -> nn = [y] ns (ns (ns y)).
plus2 : nn -> nn = [b] ns (f b).
pl : nn -> nn -> nn -> type.
pl_z : pl zero N N.

pl/s : pl M N P -> pl (ns M) N (ns P).
sum : pl zero (ns (ns zero)) (ns (ns zero)) = pl_z. colist : cotype.
cons : nn -> colist -> colist.
st : colist = cons zero (cons zero zeros).
zeros : colist = cons (ns zero) st.
zeros2 : colist = evens.
evens : colist = cons (ns (ns zero)) zeros2.
evens2 : colist = a. a : colist = a2.
a2 : colist = a3.
a3 : colist = cons zero evens2.
exp : type.
zz : exp. ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev zz zz.
ev/s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.
op : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc halt C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : {e : exp} {v : exp} ev e v -> instr -> type.
comp_z : comp _ _ evz (op zz halt).   %% comment
ccs : conc C1 (op zz halt) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
op1 : exp -> exp. ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp/op2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op2 D1 D2) C.
run : ev (ss (ss zz)) (ss (ss zz)) = ev/s (ev/s evz).
