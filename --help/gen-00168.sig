%% random signature, 36 declarations
num : type. z : num. suc : num -> num.
v : num -> type.
nil : v z.
cons : num -> v N' -> v (suc N').
w : v (suc (suc z)) = cons (suc z) (cons (suc z) nil).
ys : v (suc z) = cons (suc (suc z)) nil.
eql : {n : num} v n -> v n -> type.
eql/refl : {n : num} {y1} eql n y1 y1. ev : eql (suc (suc z)) (cons (suc (suc z)) (cons z nil)) (cons (suc (suc z)) (cons z nil)) = eql/refl _ _.
exp : type.
ez : exp.
ss : exp -> exp.

eval : exp -> exp -> type.   %% comment
evz : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
code : type.
halt : code.
push : exp -> code -> code.
app : code -> code -> code -> type.
app_nil : app halt C C.

app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : eval E V -> code -> type.
ccz : cc evz (push ez halt).
ccs : app C1 (push ez halt) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
cc/op1 : app C1 halt C -> cc D1 C1 -> cc (eval/op1 D1) C.
op2 : exp -> exp -> exp.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/op2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.   %% comment
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3). comp_t3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (eval/t3 D1 D2 D3) C.
dv : eval (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s evz).

