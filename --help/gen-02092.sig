peano : type.
o : peano.
succ : peano -> peano.
m : peano = succ (succ (succ o)).
two : peano = succ (succ (succ (succ o))).
add : peano -> peano = [x] succ (succ x).
v : peano -> type.
nil : v o.
vc : peano -> v N -> v (succ N).
pair : v m = vc o (vc (add o) (vc (succ o) nil)).
w : v m = vc (succ o) (vc (succ (succ o)) (vc o nil)).
grow : {n : peano} v n -> v (succ n) = [n] [y1] vc o y1.

p1 : v (succ (succ o)) = grow (succ o) (vc (succ o) nil).
exp : type.
zz : exp.
inc : exp -> exp.
step : exp -> exp -> type. evz : step zz zz.
ev_s : step E V -> step (inc E) (inc V).
prog : type.   %% comment
done : prog.
ins : exp -> prog -> prog.   %% comment
app : prog -> prog -> prog -> type. apn : app done C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : step E V -> prog -> type.
compile/z : compile evz (ins zz done).
comp_s : app C1 (ins zz done) C -> compile D1 C1 -> compile (ev_s D1) C.

op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1). compile/op1 : app C1 done C -> compile D1 C1 -> compile (step/op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C.
ev1 : step (inc (inc zz)) (inc (inc zz)) = ev_s (unknownname evz).
