num : type.
z : num.
ns : num -> num.
three : num = ns (ns z).
one : num = ns (ns (ns (ns z))).
m : num = z.
add : num -> num = [y] ns y.
str : cotype.
scons : num -> str -> str. zeros : str = scons (ns z) evens.
evens : str = zeros.
a : str = scons m a. from : num -> str = [x] scons x (from (ns x)).

e : type.
zz : e. es : e -> e.
eval : e -> e -> type.
ev_z : eval zz zz.
eval/s : eval E V -> eval (es E) (es V). prog : type.
done : prog.
push : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat done C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : {y1 : e} {b : e} eval y1 b -> prog -> type.
comp_z : cc _ _ ev_z (push zz done).
ccs : cat C1 (push zz done) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C.
op1 : e -> e.   %% comment
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).

cc/op1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (eval/op1 D1) C.
t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
dv : eval zz zz = ev_z.
