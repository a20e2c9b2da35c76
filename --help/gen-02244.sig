%% random signature, 41 declarations
peano : type.
zero : peano. ns : peano -> peano.
two : peano = ns (ns (ns (ns zero))).
one : peano = zero.
v : peano -> type.   %% comment
vnil : v zero.
vcons : peano -> v N -> v (ns N). w : v (ns (ns (ns zero))) = vcons zero (vcons one vnil).
cat : {m : peano} {n : peano} {p : peano} v m -> v n -> v p -> type. an : cat zero N N vnil V V.
cat/cons : cat M N P V W U -> cat (ns M) N (ns P) (vcons X V) W (vcons X U).

apd : cat _ _ _ (vcons (ns (ns zero)) vnil) vnil (vcons (ns (ns zero)) vnil) = cat/cons an.
eql : {n : peano} v n -> v n -> type.
er : {n : peano} {y1} eql n y1 y1.
ev : eql _ vnil vnil = er _ _.
e : type.
lit : e.
inc : e -> e.

step :: e -> e -> type.
ev_z : step lit lit.
evs : step E V -> step (inc E) (inc V).
prog : type. cnil : prog.
op : e -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app cnil C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {a : e} {b : e} step a b -> prog -> type. ccz : comp _ _ ev_z (op lit cnil).
ccs : app C1 (op lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : e -> e.

step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (step/t1 D1) C.   %% comment
op2 : e -> e -> e.   %% comment
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp/op2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/op2 D1 D2) C.
f3 : e -> e -> e -> e.
ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f3 D1 D2 D3) C.
run : step (inc (inc lit)) (inc (inc (inc lit))) = evs (evs ev_z).
