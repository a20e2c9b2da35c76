nn : type.
nz : nn. s : nn -> nn.
k : nn = s nz.
add : nn -> nn = [a] s a.
add2 : nn -> nn = [y] s (s y).
e : type.
ez : e.

inc : e -> e.
ev : e -> e -> type.
ev_z : ev ez ez. evs : ev E V -> ev (inc E) (inc V).
instr : type.
done : instr.
op : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : ev E V -> instr -> type.
comp_z : compile ev_z (op ez done).
comp_s : cat C1 (op ez done) C -> compile D1 C1 -> compile (evs D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> compile D1 C1 -> compile (ev_f1 D1) C. f2 : e -> e -> e.

ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.
dv : ev ez ez = ev_z.
eq : nn -> nn -> type.
eq/refl : {n : nn} eq n n.
pf : eq (s (s (s (s nz)))) (s (s (s (s nz)))) = eq/refl (s (s (s (s nz)))).
q : eq k (s nz) = eq/refl _.
p : nn -> type.
pp : p (s (s k)). pd : p (s (s (s nz))) = pp.
