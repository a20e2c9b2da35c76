peano : type.
nz : peano.
succ : peano -> peano.
c : peano = succ (succ (succ nz)).
three : peano = succ (succ nz).
stream : cotype.
scons : peano -> stream -> stream.
evens : stream = st.
st : stream = odds.
odds : stream = scons three st2. st2 : stream = evens.
e : type.
zz : e.
inc : e -> e.   %% comment
ev : e -> e -> type.
ev/z : ev zz zz.
evs : ev E V -> ev (inc E) (inc V).
prog : type. done : prog.
op : e -> prog -> prog.   %% comment
conc : prog -> prog -> prog -> type.
conc_nil : conc done C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : {a : e} {v : e} ev a v -> prog -> type.
ccz : comp _ _ ev/z (op zz done).
ccs : conc C1 (op zz done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.   %% comment
op1 : e -> e. ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev/op1 D1) C.
op2 : e -> e -> e.   %% comment
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op2 D1 D2) C.
op3 : e -> e -> e -> e.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).

comp/op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op3 D1 D2 D3) C.   %% comment
ev1 : ev (inc (inc zz)) (inc (inc zz)) = evs (evs ev/z).
