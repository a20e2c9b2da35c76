peano : type.
nz : peano.
suc : peano -> peano.
colist : cotype.
cons : peano -> colist -> colist.
evens : colist = evens2.
evens2 : colist = cons nz ones.   %% comment
ones : colist = evens.
zeros : colist = cons nz ones2.

ones2 : colist = zeros2.
zeros2 : colist = b.
b : colist = zeros.
e : type.
lit : e.
ss : e -> e.
eval : e -> e -> type.

evz : eval lit lit.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type. done : instr.
push : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc done C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : eval E V -> instr -> type.   %% comment
ccz : cc evz (push lit done).
ccs : conc C1 (push lit done) C -> cc D1 C1 -> cc (ev_s D1) C.
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : conc C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
f2 : e -> e -> e.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
cc/f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C. t3 : e -> e -> e -> e.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (eval/t3 D1 D2 D3) C.
ev1 : eval (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s evz).
