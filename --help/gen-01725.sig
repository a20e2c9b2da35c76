%% random signature, 42 declarations
num : type.
nz : num.
suc : num -> num.
two : num = suc (suc (suc nz)).
colist : cotype.
sc : num -> colist -> colist.
zeros : colist = sc (suc nz) (sc nz evens). evens : colist = sc (suc (suc nz)) (sc nz zeros).
count : num -> colist = [n] sc n (count (suc n)).
from0 : colist = count two.
pre : colist -> colist = [a] sc nz a.
hh : colist = pre hh.
exp : type.
lit : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (ss E) (ss V). instr : type.
halt : instr.
op : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.   %% comment
cat_nil : cat halt C C.

cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {a : exp} {v : exp} ev a v -> instr -> type.
comp/z : comp _ _ ev/z (op lit halt).
comp_s : cat C1 (op lit halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.   %% comment
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
t2 : exp -> exp -> exp.   %% comment
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).   %% comment
comp/t2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/t3 D1 D2 D3) C.
ev1 : ev (ss (ss lit)) (ss (ss lit)) = evs (evs ev/z).
tree : type. red : tree.

mk : num -> tree -> tree. mk2 : num -> tree.
h : tree = mk2 nz.

