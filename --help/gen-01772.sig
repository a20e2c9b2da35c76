%% random signature, 32 declarations
nn : type.
z : nn.
ns : nn -> nn.
three : nn = ns (ns (ns (ns z))).

one : nn = ns z.

inc : nn -> nn = [x] ns (ns (ns x)). dbl : nn -> nn = [x] ns (ns x).
exp : type.
ez : exp.
es : exp -> exp.
eval : exp -> exp -> type.
evz : eval ez ez.
evs : eval E V -> eval (es E) (es V).
instr : type.
done : instr.
ins : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc done C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).   %% comment
cc : eval E V -> instr -> type.
comp_z : cc evz (ins ez done).
comp_s : conc C1 (ins ez done) C -> cc D1 C1 -> cc (evs D1) C.
t1 : exp -> exp.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : conc C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
f2 : exp -> exp -> exp.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
cc/f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/f2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).

cc/t3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (eval/t3 D1 D2 D3) C.
run : eval (es ez) (es (es ez)) = evs evz.
