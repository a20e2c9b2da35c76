num : type.
zero : num. suc : num -> num.
m : num = suc (suc zero).
two : num = zero.
k : num = suc (suc (suc (suc zero))).
f : num -> num = [w] suc (suc (suc w)).
plus2 : num -> num = [x] suc x.
vec : num -> type. nil : vec zero.
vcons : num -> vec N -> vec (suc N).
pair : vec zero = nil.
pair2 : vec zero = nil.
push : {n : num} vec n -> vec (suc n) = [n] [v] vcons (suc (suc two)) v.
p1 : vec (suc zero) = push zero nil.
exp : type.
ez : exp.
ss : exp -> exp.
step : exp -> exp -> type.
step/z : step ez ez.

evs : step E V -> step (ss E) (ss V).
code : type.
cnil : code.
push2 : exp -> code -> code.

cat : code -> code -> code -> type.
apn : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (push2 E C1) C2 (push2 E C3).
cc : step E V -> code -> type.

comp_z : cc step/z (push2 ez cnil).
comp_s : cat C1 (push2 ez cnil) C -> cc D1 C1 -> cc (evs D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1). comp_f1 : cat C1 cnil C -> cc D1 C1 -> cc (step/f1 D1) C.
dv : step (ss (ss ez)) (ss (ss ez)) = evs (evs step/z).
