peano : type.   %% comment
zero : peano.
ns : peano -> peano.
three : peano = ns (ns (ns zero)).
plus2 : peano -> peano = [v] ns (ns v).
plus2'2 : peano -> peano = [v] ns (ns (ns v)).
str : cotype.
scons : peano -> str -> str.
evens : str = scons (ns (ns zero)) (scons zero odds).
odds : str = ones.
ones : str = evens.
st : str = scons (ns (ns zero)) st.
tl : str -> str = [v] scons zero v.
loop : str = tl loop.
tm : type.
lit : tm.   %% comment
es : tm -> tm.
step : tm -> tm -> type.
evz : step lit lit.
step/s : step E V -> step (es E) (es V). prog : type. halt : prog.   %% comment
push : tm -> prog -> prog.
conc : prog -> prog -> prog -> type. conc_nil : conc halt C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {e : tm} {v : tm} step e v -> prog -> type.
ccz : comp _ _ evz (push lit halt).
comp/s : conc C1 (push lit halt) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 E1). comp/t1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
f2 : tm -> tm -> tm.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f2 D1 D2) C. ev1 : step lit lit = evz.   %% comment
g : peano -> peano -> peano = [b] [w] w.
g2 : peano = ns (g zero zero) zero.
h : peano = g g2 g2.
h2 : peano = ns (ns g2).
