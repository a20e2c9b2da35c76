peano : type.
nz : peano. succ : peano -> peano.
two : peano = succ (succ nz).
one : peano = succ (succ (succ nz)).
three : peano = succ nz.
e : type.
lit : e. ss : e -> e.
step : e -> e -> type.

ev_z : step lit lit.
step/s : step E V -> step (ss E) (ss V).
prog : type.
done : prog. ins : e -> prog -> prog. cat : prog -> prog -> prog -> type.
cat/n : cat done C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {a : e} {b : e} step a b -> prog -> type.
compile/z : compile _ _ ev_z (ins lit done).
comp_s : cat C1 (ins lit done) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C.
f1 : e -> e.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
compile/f1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (step/f1 D1) C.

f2 : e -> e -> e.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
op3 : e -> e -> e -> e.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/op3 D1 D2 D3) C. run : step (ss lit) (ss lit) = step/s ev_z.
exp : type.   %% comment
lam : (exp -> exp) -> exp. apply : exp -> exp -> exp.
depth : exp -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
sl : ({y : exp} depth y (succ nz) -> depth (F y) N) -> depth (lam F) (succ N). d : depth (lam ([y] lam ([w] y))) (succ (succ (succ (succ nz)))) = sl ([y] [h] sl ([w] [g] h)).
