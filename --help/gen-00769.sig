num : type.

o : num. suc : num -> num. three : num = o.
add : num -> num = [b] suc b. add2 : num -> num -> num -> type. add2_z : {y : num} add2 o y y.
ps : {m : num} {n : num} {p : num} add2 m n p -> add2 (suc m) n (suc p). d : add2 (suc (suc three)) three (add (suc three)) = ps (suc o) o (suc o) (ps _ _ _ (add2_z _)).
e : type.
lit : e.
ss : e -> e.
ev : e -> e -> type.
evz : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
prog : type.
cnil : prog.
ins : e -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {a : e} {b : e} ev a b -> prog -> type.
comp_z : comp _ _ evz (ins lit cnil).
comp/s : app C1 (ins lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. t1 : e -> e.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
dv : ev (ss lit) (ss lit) = evs evz.
