%% random signature, 32 declarations
peano : type.
nz : peano.
ns : peano -> peano.   %% comment
m : peano = ns nz.
seq : cotype.
sc : peano -> seq -> seq.
odds : seq = sc (ns nz) odds.
evens : seq = sc m ones.
ones : seq = sc (ns m) evens.
odds2 : seq = sc nz odds2.
tl : seq -> seq = [x] sc nz x. hh : seq = tl hh.
e : type.
ez : e.
es : e -> e.   %% comment
ev : e -> e -> type.
ev_z : ev ez ez. ev_s : ev E V -> ev (es E) (es V). prog : type.
halt : prog. ins : e -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app halt C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : {a : e} {b : e} ev a b -> prog -> type.

comp_z : compile _ _ ev_z (ins ez halt).
compile/s : app C1 (ins ez halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : e -> e.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 E1).
compile/t1 : app C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
ev1 : ev (es (es ez)) (es (es ez)) = ev_s (ev_s ev_z).

h : peano -> peano -> peano = [y] [b] ns y.
