nat : type. nz : nat.
suc : nat -> nat.
plus2 : nat -> nat = [w] suc (suc w).
add : nat -> nat = [w] suc (plus2 w).
e : type.
lit : e.
ss : e -> e.
step : e -> e -> type.
ev_z : step lit lit. ev_s : step E V -> step (ss E) (ss V).
instr : type.
cnil : instr.
push : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc cnil C C.   %% comment
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : step E V -> instr -> type.
comp/z : comp ev_z (push lit cnil).   %% comment
comp_s : conc C1 (push lit cnil) C -> comp D1 C1 -> comp (ev_s D1) C.

t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> comp D1 C1 -> comp (step/t1 D1) C.
op2 : e -> e -> e.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp/op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/op2 D1 D2) C.
ev1 : step (ss lit) (ss lit) = ev_s ev_z.
term : type.

lam : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1). sz/lam : ({y : term} sz y (suc nz) -> sz (F y) N) -> sz (lam F) (suc N).
ex : sz (lam ([y] y)) (suc (suc nz)) = sz/lam ([y] [h] h).
