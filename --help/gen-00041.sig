%% random signature, 32 declarations
nat : type.
nz : nat. succ : nat -> nat.   %% comment
e : type.
zz : e. ss : e -> e.
step : e -> e -> type.

step/z : step zz zz.
step/s : step E V -> step (ss E) (ss V).
instr : type.
done : instr.

push : e -> instr -> instr.   %% comment
app : instr -> instr -> instr -> type.
app/n : app done C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : {a : e} {b : e} step a b -> instr -> type.
comp_z : cc _ _ step/z (push zz done).
comp_s : app C1 (push zz done) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C.
f1 : e -> e.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 E1).   %% comment
comp_f1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.

ev1 : step (ss zz) (ss zz) = step/s step/z.

exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp. depth : exp -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
sz/l : ({y : exp} depth y (succ nz) -> depth (F y) N) -> depth (abs F) (succ N).
d : depth (abs ([y] y)) (succ nz) = sz/l ([y] [k] k).
term1 : exp = abs ([y] apply y y).   %% comment
sz1 : depth term1 (succ (succ (succ nz))) = sz/l ([y] [k] depth/ap k k).
sz1'2 : depth (abs ([y] y)) (succ (succ (succ nz))) = sz/l ([y] [k] k). 