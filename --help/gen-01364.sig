peano : type. zero : peano. ns : peano -> peano.
seq : cotype. cons : peano -> seq -> seq.
evens : seq = st.

st : seq = a.
a : seq = cons zero b.
b : seq = evens.
evens2 : seq = cons (ns zero) (cons (ns zero) st2).   %% comment
st2 : seq = cons (ns (ns zero)) odds.
odds : seq = cons zero (cons (ns (ns zero)) evens2).
exp : type.
zz : exp. ss : exp -> exp.
step : exp -> exp -> type.
step/z : step zz zz.
step/s : step E V -> step (ss E) (ss V).
code : type.
halt : code.
push : exp -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat halt C C. apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).   %% comment
cc : step E V -> code -> type.
cc/z : cc step/z (push zz halt).
comp_s : cat C1 (push zz halt) C -> cc D1 C1 -> cc (step/s D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : cat C1 halt C -> cc D1 C1 -> cc (ev_op1 D1) C.   %% comment
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V3 V2 V1).

comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_t3 D1 D2 D3) C.
run : step zz zz = step/z.
