%% random signature, 22 declarations
peano : type. nz : peano.
ns : peano -> peano.
exp : type.
zz : exp.
ss : exp -> exp.
step : exp -> exp -> type.
evz : step zz zz.
ev_s : step E V -> step (ss E) (ss V).   %% comment
prog : type.
cnil : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type. cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3). compile : {a : exp} {v : exp} step a v -> prog -> type.
comp_z : compile _ _ evz (op zz cnil).
compile/s : cat C1 (op zz cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : exp -> exp.   %% comment
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (step/f1 D1) C.
ev1 : step (ss zz) (ss zz) = ev_s evz.
