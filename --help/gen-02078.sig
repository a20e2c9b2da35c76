nat : type.
nz : nat.
s : nat -> nat. c : nat = s (s (s (s nz))).
inc : nat -> nat = [b] s (s b).
f : nat -> nat = [y] s y.
plus : nat -> nat -> nat -> type.
plus/z : plus nz N N.
plus_s : plus M N P2 -> plus (s M) N (s P2).
pf : plus (inc nz) (s (s (s nz))) (s c) = plus_s (plus_s (plus_s plus/z)).
der : plus (s (s nz)) nz (s (s nz)) = plus_s (plus_s plus/z).
d : plus (f nz) nz (s nz) = plus_s plus/z.
twice : nat -> nat -> type.
twice/i : plus Nx Nx M -> twice Nx M.
d2 : twice (s (s nz)) (s (s (s (s nz)))) = twice/i (plus_s (plus_s plus/z)).
e : type.
zz : e.
ss : e -> e.
step : e -> e -> type.
ev_z : step zz zz.
ev_s : step E V -> step (ss E) (ss V).
instr : type.
cnil : instr.
push : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app cnil C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : step E V -> instr -> type.   %% comment
compile/z : compile ev_z (push zz cnil). ccs : app C1 (push zz cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : app C1 cnil C -> compile D1 C1 -> compile (step/t1 D1) C.
op2 : e -> e -> e.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
ev1 : step zz zz = ev_z.
