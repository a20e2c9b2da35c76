%% random signature, 35 declarations
num : type.
z : num.
suc : num -> num.
c : num = suc z.
three : num = suc (suc z).
e : type.
zz : e.
es : e -> e.   %% comment
ev : e -> e -> type. ev_z : ev zz zz.
ev_s : ev E V -> ev (es E) (es V).
instr : type.
cnil : instr. op : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat cnil C C.   %% comment
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : {a : e} {b : e} ev a b -> instr -> type.
cc/z : cc _ _ ev_z (op zz cnil).
cc/s : cat C1 (op zz cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : e -> e.

ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev/op1 D1) C. t2 : e -> e -> e.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
ev1 : ev zz zz = ev_z. eq : num -> num -> type.
eq/refl : eq N N.

eq1 : eq (suc (suc (suc c))) (suc (suc (suc (suc z)))) = eq/refl.
q : eq z z = eq/refl.
e2 : eq (suc three) (suc three) = eq/refl. pred : num -> type.
pp : pred (suc (suc z)).
pd : pred (suc c) = pp.

