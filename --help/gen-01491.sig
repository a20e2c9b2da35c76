num : type.
z : num.   %% comment
suc : num -> num. c : num = suc z.

stream : cotype.
cons : num -> stream -> stream.

ones : stream = cons c evens. evens : stream = ones.
a : stream = cons z a.
zeros : stream = cons (suc c) st.
st : stream = zeros.
up : num -> stream = [n] cons n (up (suc n)).
tl : stream -> stream = [v] cons z v.
hh : stream = tl hh.
e : type.
ez : e.
ss : e -> e.
step : e -> e -> type.
ev_z : step ez ez.
ev_s : step E V -> step (ss E) (ss V).
code : type. cnil : code.
push : e -> code -> code.
cat : code -> code -> code -> type.
apn : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : {x1 : e} {v : e} step x1 v -> code -> type. cc/z : cc _ _ ev_z (push ez cnil).

ccs : cat C1 (push ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
t1 : e -> e.   %% comment
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
cc/t1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
op2 : e -> e -> e.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
cc/op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.   %% comment
ev1 : step (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s ev_z).
