nat : type.
nz : nat.
s : nat -> nat.
seq : cotype.
cons : nat -> seq -> seq.
evens : seq = cons (s (s nz)) (cons (s nz) evens2).
evens2 : seq = ones.
ones : seq = cons (s nz) st.
st : seq = evens. odds : seq = cons (s (s nz)) odds.
e : type.
ez : e. ss : e -> e.
step : e -> e -> type.
step/z : step ez ez.
evs : step E V -> step (ss E) (ss V).
prog : type.
cnil : prog.
push : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : e} {b : e} step a b -> prog -> type.
comp/z : comp _ _ step/z (push ez cnil).
comp_s : conc C1 (push ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (step/t1 D1) C.
ev1 : step (ss (ss ez)) (ss (ss ez)) = evs (evs step/z).
h : nat -> nat = [y] s nz.
g : nat -> nat = [y] s (h nz).
k : nat -> nat = [a] g nz.   %% comment
h2 : nat -> nat -> nat = [y] [w] s y.
