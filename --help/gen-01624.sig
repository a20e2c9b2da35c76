num : type.
zero : num.
s : num -> num.
sum : num -> num -> num -> type.
pz : {y} sum zero y y.
sum_s : {m : num} {n : num} {p : num} sum m n p -> sum (s m) n (s p).
d : sum (s zero) (s (s (s zero))) (s (s (s (s zero)))) = sum_s _ _ _ (pz _).
one+one : sum (s zero) (s zero) (s (s zero)) = sum_s _ _ _ (pz (s zero)).
dbl : num -> num -> type.
di : sum N N M2 -> dbl N M2. dd : dbl (s (s zero)) (s (s (s (s zero)))) = di (sum_s _ _ _ (sum_s _ _ _ (pz _))).
exp : type.
ez : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev ez ez.
ev/s : ev E V -> ev (inc E) (inc V).   %% comment
prog : type. cnil : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type. conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : exp} {b : exp} ev a b -> prog -> type.

comp/z : comp _ _ ev_z (push ez cnil).
ccs : conc C1 (push ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
op1 : exp -> exp.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev/op1 D1) C.
run : ev ez ez = ev_z.   %% comment
