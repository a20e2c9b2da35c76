num : type.
z : num.
suc : num -> num.
two : num = suc (suc (suc (suc z))).
three : num = two. three2 : num = suc (suc (suc z)).
dbl : num -> num = [y] suc y.
add : num -> num = [b] suc (suc (suc (dbl b))).
v : num -> type.
nil : v z.
vcons : {n : num} num -> v n -> v (suc n).
v2 : v (suc (suc z)) = vcons (suc z) (suc (suc z)) (vcons _ (suc (suc z)) nil).
ys : v three2 = vcons _ z (vcons _ (suc z) (vcons _ z nil)).
append : {i : num} {n : num} {p : num} v i -> v n -> v p -> type.   %% comment
an : append _ _ _ nil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (vcons _ X V) W (vcons _ X U).
cat1 : append (suc (suc z)) z (suc (suc z)) (vcons _ (suc (suc z)) (vcons _ (suc (suc z)) nil)) nil (vcons _ (suc (suc z)) (vcons _ (suc (suc z)) nil)) = append/cons (append/cons an).

push : {m : num} v m -> v (suc m) = [m] [w] vcons _ (suc (suc z)) w.
p1 : v (suc z) = push z nil.
e : type.
ez : e.
ss : e -> e. ev : e -> e -> type.
ev_z : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr. op : e -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app halt C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : ev E V -> instr -> type.
compile/z : compile ev_z (op ez halt).
comp_s : app C1 (op ez halt) C -> compile D1 C1 -> compile (ev_s D1) C.
f1 : e -> e.

ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : app C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C. f2 : e -> e -> e.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/f2 D1 D2) C.
t3 : e -> e -> e -> e.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev/t3 D1 D2 D3) C.
ev1 : ev (ss ez) (ss ez) = ev_s ev_z.   %% comment
