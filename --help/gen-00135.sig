num : type.

zero : num.
succ : num -> num.
k : num = succ zero.
two : num = zero.
k2 : num = succ (succ (succ zero)).
vect : num -> type.
nil : vect zero.
vc : {m : num} num -> vect m -> vect (succ m). v : vect zero = nil.
v2 : vect (succ (succ zero)) = vc _ (succ (succ zero)) (vc zero (succ (succ zero)) nil).
push : {m : num} vect m -> vect (succ m) = [m] [w] vc _ (succ zero) w.
gv : vect k = push zero nil. exp : type. ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V). code : type.
halt : code.
push2 : exp -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (push2 E C1) C2 (push2 E C3).
cc : {a : exp} {b : exp} ev a b -> code -> type.
comp_z : cc _ _ ev/z (push2 ez halt).
comp_s : cat C1 (push2 ez halt) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : cat C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev/f1 D1) C.
op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/op2 D1 D2) C.
dv : ev ez ez = ev/z.
tag : num -> type.
tagged : {n : num} tag n.

use : {y} tag y -> type.
used : use _ (tagged (succ (succ (succ zero)))).
free : tag _.   %% comment
