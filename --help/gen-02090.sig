num : type.
o : num.
ns : num -> num.
k : num = ns (ns (ns o)). k2 : num = ns (ns (ns o)).

three : num = ns (ns o).

e : type.
ez : e.
ss : e -> e.
eval : e -> e -> type.
evz : eval ez ez.
eval/s : eval E V -> eval (ss E) (ss V). instr : type.
cnil : instr.

push : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).   %% comment
compile : eval E V -> instr -> type.
comp_z : compile evz (push ez cnil).
comp_s : conc C1 (push ez cnil) C -> compile D1 C1 -> compile (eval/s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : conc C1 cnil C -> compile D1 C1 -> compile (eval/f1 D1) C.
op2 : e -> e -> e.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
compile/op2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
f3 : e -> e -> e -> e.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).   %% comment
comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_f3 D1 D2 D3) C.   %% comment
dv : eval (ss ez) (ss ez) = eval/s evz.
eq : num -> num -> type.   %% comment
eq/refl : eq N N.
q : eq three (ns (ns o)) = eq/refl.
q2 : eq (ns (ns (ns (ns o)))) (ns k2) = eq/refl.
p : num -> type.
isc : p (ns (ns o)).
pq : p (ns (ns o)) = isc.
tag : num -> type.
tagged : {n} tag n.
holds : {m} tag m -> type.
ok1 : holds _ (tagged three).
