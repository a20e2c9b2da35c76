num : type.
nz : num.
succ : num -> num.
m : num = succ (succ (succ (succ nz))).   %% comment
two : num = succ nz.
one : num = succ (succ nz). dbl : num -> num = [x] succ (succ (succ x)).
inc : num -> num = [a] succ (dbl a).
str : cotype.
cons : num -> str -> str. a : str = a.   %% comment
ones : str = ones.
st : str = cons (succ nz) st2.
st2 : str = cons (succ two) (cons nz evens).

evens : str = st.
exp : type.
ez : exp.   %% comment
inc2 : exp -> exp. ev : exp -> exp -> type.
ev_z : ev ez ez.
evs : ev E V -> ev (inc2 E) (inc2 V).
prog : type.
halt : prog. push : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app halt C C.   %% comment
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : {e : exp} {b : exp} ev e b -> prog -> type.
comp_z : comp _ _ ev_z (push ez halt).
comp_s : app C1 (push ez halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : exp -> exp. ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).

comp_f2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3). comp/t3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t3 D1 D2 D3) C. ev1 : ev (inc2 ez) (inc2 ez) = evs ev_z.
compiled : comp _ _ (evs ev_z) (push ez (push ez halt)) = comp_s (apo app/n) comp_z.
lab : num -> type.
tagged : {x : num} lab x.
holds : {y} lab y -> type.
ok1 : holds _ (tagged (succ one)).
