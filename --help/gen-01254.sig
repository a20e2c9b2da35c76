peano : type.
nz : peano.   %% comment
suc : peano -> peano.
two : peano = suc (suc nz).
plus2 : peano -> peano = [a] suc (suc a).
f : peano -> peano = [w] suc (suc w). stream : cotype.
scons : peano -> stream -> stream.
a : stream = a2.
a2 : stream = scons two a.
odds : stream = scons nz st.

st : stream = odds.
bad : peano = suc bad.
exp : type.   %% comment
ez : exp.
es : exp -> exp.
step : exp -> exp -> type. step/z : step ez ez.
evs : step E V -> step (es E) (es V).
code : type.
done : code.
op : exp -> code -> code.
app : code -> code -> code -> type.
apn : app done C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {e : exp} {v : exp} step e v -> code -> type.
comp/z : comp _ _ step/z (op ez done).
ccs : app C1 (op ez done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp/op1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (step/op1 D1) C.
run : step (es ez) (es ez) = evs step/z.
