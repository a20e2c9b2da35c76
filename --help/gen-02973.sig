num : type.
z : num.
succ : num -> num.
vec : num -> type.
vn : vec z.

cons : {n} num -> vec n -> vec (succ n).
v : vec (succ (succ z)) = cons (succ z) (succ z) (cons _ z vn).
append : vec Mx -> vec N -> vec P -> type.

append/nil : append vn V V.

cat/c : append V W U -> append (cons _ X V) W (cons _ X U).
apd : append (cons _ (succ (succ z)) vn) vn (cons _ (succ (succ z)) vn) = cat/c append/nil.
colist : cotype.
cons2 : num -> colist -> colist.
a : colist = cons2 z (cons2 (succ (succ z)) a).
ones : colist = st.
st : colist = cons2 (succ (succ z)) ones.
bad : num = succ bad.
e : type. lit : e.
ss : e -> e.
step : e -> e -> type.
step/z : step lit lit.
step/s : step E V -> step (ss E) (ss V).
instr : type.
cnil : instr.

op : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : step E V -> instr -> type.
comp_z : cc step/z (op lit cnil).
ccs : conc C1 (op lit cnil) C -> cc D1 C1 -> cc (step/s D1) C.
op1 : e -> e. step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).   %% comment
cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (step/op1 D1) C.
run : step (ss (ss lit)) (ss (ss lit)) = step/s (step/s step/z).
