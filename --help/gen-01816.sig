%% random signature, 35 declarations
num : type.
o : num.
succ : num -> num.
three : num = o.
m : num = succ (succ (succ o)).
one : num = succ o.
plus : num -> num -> num -> type. plus_z : plus o N N.
plus/s : plus M2 N P -> plus (succ M2) N (succ P).
sum : plus (succ (succ three)) (succ (succ o)) (succ (succ (succ (succ o)))) = plus/s (plus/s plus_z).
twice : num -> num -> type.
twice/i : plus N1 N1 M -> twice N1 M.
db : twice (succ (succ (succ three))) (succ (succ (succ (succ (succ (succ o)))))) = twice/i (plus/s (plus/s (plus/s plus_z))).

exp : type.
zz : exp.
es : exp -> exp.   %% comment
step : exp -> exp -> type.
evz : step zz zz.
evs : step E V -> step (es E) (es V).   %% comment
prog : type.
done : prog.
push : exp -> prog -> prog.
app : prog -> prog -> prog -> type.   %% comment
app/n : app done C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : {e : exp} {v : exp} step e v -> prog -> type.
ccz : comp _ _ evz (push zz done).
comp_s : app C1 (push zz done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
t2 : exp -> exp -> exp.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp/t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/t2 D1 D2) C.
run : step zz zz = evz.   %% comment
