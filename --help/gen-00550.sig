%% random signature, 27 declarations
nn : type.
zero : nn.
suc : nn -> nn.
e : type.
ez : e.
ss : e -> e.
ev : e -> e -> type.
ev_z : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).
instr : type.
done : instr.
push : e -> instr -> instr.
conc : instr -> instr -> instr -> type. conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {a : e} {b : e} ev a b -> instr -> type.
cc/z : cc _ _ ev_z (push ez done). ccs : conc C1 (push ez done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1). cc/t1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev/t1 D1) C. run : ev (ss ez) (ss ez) = evs ev_z.
id : nn -> nn -> type.
id/refl : id N N.   %% comment
e2 : id (suc (suc (suc (suc zero)))) (suc (suc (suc zero))) = id/refl.
q : id (suc zero) zero = id/refl.
eq1 : id zero zero = id/refl.
