%% random signature, 30 declarations
num : type.
o : num.
suc : num -> num.
plus : num -> num -> num -> type.
pz : {n : num} plus o n n.
ps : {m : num} {n : num} {p} plus m n p -> plus (suc m) n (suc p).
one+one : plus o o o = pz _. d : plus (suc o) (suc o) (suc (suc o)) = ps _ _ _ (pz _).
e : type.
zz : e.
ss : e -> e.
ev : e -> e -> type.
ev_z : ev zz zz.
ev/s : ev E V -> ev (ss E) (ss V).
code : type.
done : code.
op : e -> code -> code.
cat : code -> code -> code -> type.
apn : cat done C C. cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : {a : e} {b : e} ev a b -> code -> type.
ccz : cc _ _ ev_z (op zz done).
ccs : cat C1 (op zz done) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
cc/t1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev/t1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
cc/op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/op2 D1 D2) C.   %% comment
run : ev (ss (ss zz)) (ss (ss zz)) = ev/s (ev/s ev_z).
