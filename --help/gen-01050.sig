%% random signature, 42 declarations
peano : type.
z : peano.
ns : peano -> peano. inc : peano -> peano = [b] ns (ns (ns b)). add : peano -> peano = [a] ns (ns (ns (inc a))). v : peano -> type.
vnil : v z.
vc : peano -> v N' -> v (ns N').
pair : v z = vnil.
v2 : v (ns (ns (ns z))) = vc (ns (ns z)) (vc z (vc (ns (ns z)) vnil)).
cat : {m : peano} {n : peano} {k : peano} v m -> v n -> v k -> type.
an : cat z N N vnil V V.

ac : cat M N P V W U -> cat (ns M) N (ns P) (vc X V) W (vc X U).
apd : cat _ _ _ (vc (ns (ns z)) (vc z vnil)) (vc (ns (ns z)) vnil) (vc (ns (ns z)) (vc z (vc (ns (ns z)) vnil))) = ac (ac an).
same : {m : peano} v m -> v m -> type.
eqv/r : {n : peano} {w} same n w w. ev : same (ns z) (vc (ns z) vnil) (vc (ns z) vnil) = eqv/r _ _.
e : unknownname.
zz : e.
ss : e -> e.

ev2 : e -> e -> type.
evz : ev2 zz zz.
ev_s : ev2 E V -> ev2 (ss E) (ss V).
prog : type.
cnil : prog.
push : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3). compile : {a : e} {b : e} ev2 a b -> prog -> type.
compile/z : compile _ _ evz (push zz cnil).
compile/s : conc C1 (push zz cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : e -> e. ev_op1 : ev2 E1 V1 -> ev2 (op1 E1) (op1 V1). comp_op1 : conc C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
op2 : e -> e -> e.
ev2/op2 : ev2 E1 V1 -> ev2 E2 V2 -> ev2 (op2 E1 E2) (op2 V1 V2).
compile/op2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev2/op2 D1 D2) C.
t3 : e -> e -> e -> e.

ev2/t3 : ev2 E1 V1 -> ev2 E2 V2 -> ev2 E3 V3 -> ev2 (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev2/t3 D1 D2 D3) C.
dv : ev2 zz zz = evz.
