nat : type.

o : nat.
succ : nat -> nat. str : cotype.
cons : nat -> str -> str.
zeros : str = cons (succ (succ o)) zeros.
count : nat -> str = [x] cons x (count (succ x)).
all : str = count o.
exp : type.
zz : exp.
es : exp -> exp.
step : exp -> exp -> type.

ev_z : step zz zz.
evs : step E V -> step (es E) (es V).
code : type.
done : code.
push : exp -> code -> code.
app : code -> code -> code -> type.
app_nil : app done C C.   %% comment
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).

comp : {a : exp} {v : exp} step a v -> code -> type.
comp_z : comp _ _ ev_z (push zz done).
comp/s : app C1 (push zz done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : exp -> exp. step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (step/t1 D1) C.
f2 : exp -> exp -> exp.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp/f2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f3 D1 D2 D3) C.
run : step (es (es zz)) (es (es zz)) = evs (evs ev_z).
