num : type.
o : num.
s : num -> num.
sum : num -> num -> num -> type.
sum_z : {y : num} sum o y y.
ps : {m : num} {n : num} {p : num} sum m n p -> sum (s m) n (s p).
pf : sum (s o) o (s o) = ps _ _ _ (sum_z _).
twice : num -> num -> type.
twice/i : sum N N M -> twice N M.   %% comment
db : twice (s o) (s (s (s o))) = twice/i (ps o (s o) (s o) (sum_z (s o))).
exp : type.
zz : exp.
ss : exp -> exp.

ev : exp -> exp -> type.
ev/z : ev zz zz.
ev_s : ev E V -> ev (ss E) (ss V).
code : type.
done : code.
ins : exp -> code -> code. conc : code -> code -> code -> type.

conc_nil : conc done C C. apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : {a : exp} {v : exp} ev a v -> code -> type.
ccz : cc _ _ ev/z (ins zz done).
ccs : conc C1 (ins zz done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : exp -> exp.

ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev/op1 D1) C. ev1 : ev (ss (ss zz)) (ss (ss (ss zz))) = ev_s (ev_s ev/z).
