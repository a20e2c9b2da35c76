%% random signature, 30 declarations
nn : type.
o : nn.
succ : nn -> nn.
v : nn -> type.
nil : v o.
vc : nn -> v N -> v (succ N).
xs : v (succ (succ o)) = vc (succ (succ o)) (vc (succ (succ o)) nil).
cat : {i : nn} {j : nn} {k : nn} v i -> v j -> v k -> type.
cat/n : cat o N N nil V V.   %% comment
cat/c : cat M N P V W U -> cat (succ M) N (succ P) (vc X V) W (vc X U).
cat1 : cat o o o nil nil nil = cat/n.
tm : type.
zz : tm.
inc : tm -> tm.
step : tm -> tm -> type.
evz : step zz zz.
evs : step E V -> step (inc E) (inc V). instr : type.
cnil : instr.
op : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3). comp : {a : tm} {b : tm} step a b -> instr -> type.

ccz : comp _ _ evz (op zz cnil).   %% comment
comp_s : conc C1 (op zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : tm -> tm.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1). comp_op1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
run : step (inc (inc zz)) (inc (inc zz)) = evs (evs evz).
