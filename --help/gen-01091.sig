num : type. nz : num.
succ : num -> num.
plus : num -> num -> num -> type.

plus/z : {n : num} plus nz n n.
ps : {m : num} {n : num} {p : num} plus m n p -> plus (succ m) n (succ p).
pf : plus (succ (succ nz)) (succ (succ nz)) (succ (succ (succ (succ nz)))) = ps _ _ _ (ps nz (succ (succ nz)) (succ (succ nz)) (plus/z _)).
der : plus nz (succ (succ nz)) (succ (succ nz)) = plus/z _.
twice : num -> num -> type.
twice/i : plus N N M -> twice N M.
d2 : twice nz (succ nz) = twice/i (plus/z _).
v : num -> type.
nil : v nz.
vc : num -> v N -> v (succ N).
pair : v (succ (succ nz)) = vc (succ (succ nz)) (vc (succ (succ nz)) nil). exp : type.
ez : exp.
inc : exp -> exp. step : exp -> exp -> type. step/z : step ez ez.
ev_s : step E V -> step (inc E) (inc V).
prog : type.
done : prog.
op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : step E V -> prog -> type.
comp/z : comp step/z (op ez done).
comp/s : app C1 (op ez done) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> comp D1 C1 -> comp (ev_t1 D1) C.
t2 : exp -> exp -> exp.

step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V2 V1). comp/t2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/t2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V3 V2 V1). comp/f3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (step/f3 D1 D2 D3) C.
dv : step (inc ez) (inc ez) = ev_s step/z.
