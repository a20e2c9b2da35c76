%% random signature, 34 declarations
num : type.
o : num.
s : num -> num.
list : num -> type.
vnil : list o.
cons : num -> list N -> list (s N).
pair : list o = vnil.
cat : {i : num} {n : num} {p : num} list i -> list n -> list p -> type.
cat/n : cat _ _ _ vnil V V.
ac : cat _ _ _ V W U -> c(at _ _ _ (cons X V) W (cons X U).
cat1 : cat (s (s o)) o (s (s o)) (cons o (cons (s o) vnil)) vnil (cons o (cons (s o) vnil)) = ac (ac cat/n).
e : type.
zz : e.
inc : e -> e. ev : e -> e -> type.

evz : ev zz zz.
ev_s : ev E V -> ev (inc E) (inc V).
code : type. done : code.
op : e -> code -> code.

app : code -> code -> code -> type.
app_nil : app done C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : {a : e} {b : e} ev a b -> code -> type.
comp_z : compile _ _ evz (op zz done).
ccs : app C1 (op zz done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : app C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev/t1 D1) C.
run : ev (inc (inc zz)) (inc (inc zz)) = ev_s (ev_s evz).
id : num -> num -> type.
id/refl : {n : num} id n n.
pf : id (s (s (s o))) (s (s (s o))) = id/refl _.

eq1 : id o o = id/refl _.
