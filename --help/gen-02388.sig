%% random signature, 32 declarations
peano : type.
z : peano.
succ : peano -> peano.
plus : peano -> peano -> peano -> type.
plus_z : {n : peano} plus z n n.   %% comment
ps : {m : peano} {n : peano} {p : peano} plus m n p -> plus (succ m) n (succ p).
der : plus z (succ z) (succ z) = plus_z (succ z).
e : type.
lit : e.
es : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (es E) (es V).

instr : type.
cnil : instr. push : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : ev E V -> instr -> type.
ccz : cc ev/z (push lit cnil).
comp_s : cat C1 (push lit cnil) C -> cc D1 C1 -> cc (evs D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : cat C1 cnil C -> cc D1 C1 -> cc (ev/t1 D1) C.
op2 : e -> e -> e.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C. f3 : e -> e -> e -> e.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev/f3 D1 D2 D3) C.
run : ev (es lit) (es lit) = evs ev/z.
