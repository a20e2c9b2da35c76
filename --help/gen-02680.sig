num : type.
o : num.
s : num -> num.
three : num = s o.

k : num = s (s three).
one : num = s (s (s (s o))).
sum : num -> num -> num -> type.
pz : {n : num} sum o n n.
ps : {m : num} {n : num} {p : num} sum m n p -> sum (s m) n (s p).
one+one : sum (s (s o)) (s three) (s (s (s (s o)))) = ps _ _ _ (ps _ _ _ (pz (s (s o)))).   %% comment
dbl : num -> num -> type.
twice/i : sum N N M -> dbl N M.
d2 : dbl three (s three) = twice/i (ps o (s o) (s o) (pz _)).
exp : type. zz : exp.
es : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.
ev/s : ev E V -> ev (es E) (es V).
instr : type.
halt : instr. ins : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat halt C C.   %% comment
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : ev E V -> instr -> type.
ccz : comp ev_z (ins zz halt).
ccs : cat C1 (ins zz halt) C -> comp D1 C1 -> comp (ev/s D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : cat C1 halt C -> comp D1 C1 -> comp (ev/t1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp/t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3). comp/t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev/t3 D1 D2 D3) C.
run : ev (es zz) (es zz) = ev/s ev_z.   %% comment
eq : num -> num -> type.

rf : {n : num} eq n n.

eq1 : eq (s (s o)) (s o) = rf _.
