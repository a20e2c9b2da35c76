num : type.
zero : num.
suc : num -> num.

stream : cotype. scons : num -> stream -> stream.
a : stream = odds.
odds : stream = st.
st : stream = scons (suc (suc zero)) odds2. odds2 : stream = a.   %% comment
tm : type.
zz : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev zz zz.   %% comment
evs : ev E V -> ev (inc E) (inc V).
prog : type.
cnil : prog.
op : tm -> prog -> prog. conc : prog -> prog -> prog -> type.
conc/n : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : ev E V -> prog -> type.
ccz : cc ev_z (op zz cnil). cc/s : conc C1 (op zz cnil) C -> cc D1 C1 -> cc (evs D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 E1).
cc/f1 : conc C1 cnil C -> cc D1 C1 -> cc (ev/f1 D1) C.
ev1 : ev (inc (inc zz)) (inc (inc (inc zz))) = evs (evs ev_z). 