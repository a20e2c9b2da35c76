%% random signature, 27 declarations
nn : type.
nz : nn.
ns : nn -> nn.
vect : nn -> type.
vn : vect nz.
vc : nn -> vect N -> vect (ns N).
xs : vect nz = vn.
xs2 : vect (ns (ns nz)) = vc (ns nz) (vc (ns (ns nz)) vn).
exp : type.
lit : exp.   %% comment
ss : exp -> exp.
step : exp -> exp -> type.
step/z : step lit lit.
evs : step E V -> step (ss E) (ss V).
instr : type.
done : instr. push : exp -> instr -> instr. cat : instr -> instr -> instr -> type. cat_nil : cat done C C. cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).   %% comment
cc : {e : exp} {b : exp} step e b -> instr -> type.   %% comment
comp_z : cc _ _ step/z (push lit done).
comp_s : cat C1 (push lit done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).   %% comment
comp_f1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (step/f1 D1) C.
ev1 : step (ss lit) (ss lit) = evs step/z.
