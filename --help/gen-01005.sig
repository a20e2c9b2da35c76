nat : type.
o : nat.
ns : nat -> nat.
add : nat -> nat = [y] ns y.
str : cotype.
cons : nat -> str -> str.
evens : str = cons o evens.
evens2 : str = cons (ns (ns o)) st.
st : str = a.
a : str = cons (ns (ns o)) odds.
odds : str = evens2.
iter : nat -> str = [x] cons x (iter (ns x)).

tm : type.
zz : tm.
ss : tm -> tm.
ev : tm -> tm -> type. ev/z : ev zz zz.   %% comment
ev/s : ev E V -> ev (ss E) (ss V).
prog : type.
cnil : prog.
push : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {e : tm} {b : tm} ev e b -> prog -> type.
comp_z : cc _ _ ev/z (push zz cnil).
comp_s : conc C1 (push zz cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
dv : ev (ss zz) (ss zz) = ev/s ev/z.
