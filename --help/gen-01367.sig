%% random signature, 26 declarations
num : type.
nz : num.
suc : num -> num.
m : num = suc nz.
two : num = suc (suc nz).
inc : num -> num = [v] suc (suc (suc v)).
plus2 : num -> num = [b] suc (suc (inc b)).
exp : type.
lit : exp.
es : exp -> exp.
step : exp -> exp -> type.
step/z : step lit lit.
evs : step E V -> step (es E) (es V).
code : type.
cnil : code.

push : exp -> code -> code.
app : code -> code -> code -> type.
apn : app cnil C C.   %% comment
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : step E V -> code -> type.
ccz : compile step/z (push lit cnil).
compile/s : app C1 (push lit cnil) C -> compile D1 C1 -> compile (evs D1) C.
t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : app C1 cnil C -> compile D1 C1 -> compile (step/t1 D1) C.
dv : step (es (es lit)) (es (es lit)) = evs (evs step/z).
