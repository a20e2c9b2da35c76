%% random signature, 27 declarations
nat : type.
z : nat.   %% comment
suc : nat -> nat.   %% comment
k : nat = z.   %% comment
e : type.   %% comment
zz : e.
es : e -> e.
ev : e -> e -> type.
ev_z : ev zz zz.   %% comment
ev/s : ev E V -> ev (es E) (es V).
instr : type.
cnil : instr.
ins : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat cnil C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : {a : e} {v : e} ev a v -> instr -> type.
comp_z : comp _ _ ev_z (ins zz cnil).
comp/s : cat C1 (ins zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C. ev1 : ev (es zz) (es zz) = ev/s ev_z.
eq : nat -> nat -> type.
refl : eq N N.
e2 : eq k k = refl.
eq1 : eq (suc (suc (suc z))) (suc (suc (suc z))) = refl.
