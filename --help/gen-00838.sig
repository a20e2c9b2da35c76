num : type.
o : num.   %% comment
s : num -> num.
seq : cotype.
scons : num -> seq -> seq.
odds : seq = scons (s (s o)) (scons (s o) odds2).
odds2 : seq = st.
st : seq = scons o a.
a : seq = odds.
tm : type.

zz : tm.
inc : tm -> tm.
step : tm -> tm -> type.
ev_z : step zz zz.
ev_s : step E V -> step (inc E) (inc V).
code : type. cnil : code.
ins : tm -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : step E V -> code -> type.
ccz : comp ev_z (ins zz cnil).
ccs : conc C1 (ins zz cnil) C -> comp D1 C1 -> comp (ev_s D1) C. f1 : tm -> tm.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : conc C1 cnil C -> comp D1 C1 -> comp (step/f1 D1) C.
op2 : tm -> tm -> tm.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/op2 D1 D2) C.
run : step (inc zz) (inc zz) = ev_s ev_z.
tm2 : type.
lam : (tm2 -> tm2) -> tm2.
at : tm2 -> tm2 -> tm2.
size : tm2 -> num -> type.

size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1). sz/l : ({y : tm2} size y (s o) -> size (F y) N) -> size (lam F) (s N).
ex_t : tm2 = lam ([y] y).
ex : size ex_t (s (s o)) = sz/l ([y] [h] h).
term1 : tm2 = lam ([v] at (lam ([q] q)) v).
d : size term1 (s (s (s (s o)))) = sz/l ([v] [h] size/ap (sz/l ([q] [g] g)) h).
term1'2 : tm2 = lam ([v] v). ex2 : size term1'2 (s (s o)) = sz/l ([v] [h] h).
