peano : type.
zero : peano.
s : peano -> peano. dbl : peano -> peano = [b] s b.
e : type.
zz : e.
inc : e -> e.
ev : e -> e -> type.
ev_z : ev zz zz.
ev/s : ev E V -> ev (inc E) (inc V).
prog : type.
done : prog.
push : e -> prog -> prog.
cat : prog -> prog -> prog -> type.

cat_nil : cat done C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : e} {b : e} ev a b -> prog -> type. comp_z : compile _ _ ev_z (push zz done).
comp_s : cat C1 (push zz done) C -> compile _ _ D1 C1 -> compile _ _ (ev/s D1) C. t1 : e -> e. ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
dv : ev (inc (inc zz)) (inc (inc zz)) = ev/s (ev/s ev_z).
id : peano -> peano -> type. rf : {n : peano} id n n.
e2 : id (s (s (s zero))) (s (s (s zero))) = rf _.
pf : id (s (s (s (s zero)))) (s (s (s (s zero)))) = rf _.
pred : peano -> type.   %% comment
pc : pred zero.
isd : pred zero = pc. k : peano -> peano -> peano = [w] [w] w.
def : peano -> peano -> peano = [x] [w] zero.
h : peano -> peano -> peano = [a] [w] w.   %% comment
