%% random signature, 22 declarations
nn : type.
o : nn.
ns : nn -> nn.
exp : type.
lit : exp.
es : exp -> exp.

ev : exp -> exp -> type.
ev/z : ev lit lit. evs : ev E V -> ev (es E) (es V).
prog : type.
done : prog.

op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : ev E V -> prog -> type.
ccz : comp ev/z (op lit done).
comp_s : app C1 (op lit done) C -> comp D1 C1 -> comp (evs D1) C.
f1 : exp -> exp.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1). comp_f1 : app C1 done C -> comp D1 C1 -> comp (ev_f1 D1) C.
run : ev (es lit) (es lit) = evs ev/z.
