%% random signature, 38 declarations
nn : type.
z : nn.
s : nn -> nn.
one : nn = s (s (s z)).
two : nn = s z.
stream : cotype.

cons : nn -> stream -> stream.
odds : stream = b.
b : stream = cons z odds.
st : stream = cons (s (s z)) odds2.
odds2 : stream = cons z (cons z st).
exp : type.

zz : exp.
es : exp -> exp.
step : exp -> exp -> type.
step/z : step zz zz. evs : step E V -> step (es E) (es V).
prog : type.
cnil : prog.
ins : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app cnil C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : step E V -> prog -> type. compile/z : compile step/z (ins zz cnil).
comp_s : app C1 (ins zz cnil) C -> compile D1 C1 -> compile (evs D1) C.
op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1). comp_op1 : app C1 cnil C -> compile D1 C1 -> compile (step/op1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
ev1 : step zz zz = step/z.
color : type.
tt : color -> color.
mk : color.
node : color -> color -> color. g : color -> color -> color = [y : nn] [a] mk.
