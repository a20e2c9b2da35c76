nn : type.   %% comment
zero : nn.
succ : nn -> nn.
c : nn = succ zero.
k : nn = succ (succ zero).
add : nn -> nn = [w] succ w.
exp : type.
zz : exp.

es : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz. ev/s : ev E V -> ev (es E) (es V).   %% comment
prog : type.
cnil : prog.
push : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : ev E V -> prog -> type.
comp_z : cc ev_z (push zz cnil).
comp_s : cat C1 (push zz cnil) C -> cc D1 C1 -> cc (ev/s D1) C. f1 : exp -> exp. ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 E1).
comp_f1 : cat C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C.
run : ev (es (es zz)) (es (es zz)) = ev/s (ev/s ev_z).
color : type.
mk : color.
mk2 : color -> color. red : color -> color.
bool : type.
node : bool.
tt : bool.
red2 : nn -> bool.
g : nn -> bool -> nn = [w] [x] node.
def : color -> bool -> color = [a] [b] zero.
