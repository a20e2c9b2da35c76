peano : type.
o : peano.
suc : peano -> peano.
add : peano -> peano = [v] suc (suc (suc v)).
add2 : peano -> peano = [a] suc (add a). str : cotype.
sc : peano -> str -> str.
st : str = sc (suc o) (sc (suc o) st).
iter : peano -> str = [n] sc n (iter (suc n)).
nats : str = iter o.
tl : str -> str = [w] sc o w.
loop : str = tl loop.
e : type.   %% comment
ez : e.
es : e -> e.
step : e -> e -> type.
ev_z : step ez ez.
evs : step E V -> step (es E) (es V).
prog : type.
halt : prog.
ins : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat halt C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : step E V -> prog -> type.
comp_z : compile ev_z (ins ez halt).
compile/s : cat C1 (ins ez halt) C -> compile D1 C1 -> compile (evs D1) C.
f1 : e -> e.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C.

f2 : e -> e -> e.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V2 V1).
compile/f2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (step/f2 D1 D2) C. ev1 : step (es (es ez)) (es (es ez)) = evs (evs ev_z).
eq : peano -> peano -> type.
rf : eq N N.
e2 : eq (suc (suc o)) (suc (suc o)) = rf.
pf : eq (suc o) (suc o) = rf.
q : eq (suc (suc o)) (suc (suc o)) = rf.
pred : peano -> type.
isc : pred (add o).
pq : pred (add (suc o)) = isc.
