%% random signature, 32 declarations
peano : type.
o : peano.
succ : peano -> peano.
k : peano = succ o.
two : peano = succ (succ (succ k)).
m : peano = succ (succ (succ (succ o))).
dbl : peano -> peano = [x] succ (succ (succ x)).
add : peano -> peano = [a] succ (succ (succ a)).
exp : type.
lit : exp.
ss : exp -> exp.

step : exp -> exp -> type.
ev_z : step lit lit.
step/s : step E V -> step (ss E) (ss V).
prog : type.
done : prog.

op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {e : exp} {v : exp} step e v -> prog -> type. comp_z : comp _ _ ev_z (op lit done).
comp_s : app C1 (op lit done) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.

op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (step/op1 D1) C.
dv : step lit lit = ev_z.   %% comment
lab : peano -> type.
mk : {n : peano} lab n.
chk : {y} lab y -> type.
ok1 : chk _ (mk o).
hx : lab _.
