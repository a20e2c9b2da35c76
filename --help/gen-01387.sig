%% random signature, 40 declarations
peano : type.
zero : peano.
succ : peano -> peano.
two : peano = succ (succ zero).
e : type.
zz : e.
es : e -> e.

eval : e -> e -> type.
evz : eval zz zz.
ev_s : eval E V -> eval (es E) (es V).
prog : type.
done : prog.
push : e -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.

app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : eval E V -> prog -> type.
cc/z : cc evz (push zz done). comp_s : app C1 (push zz done) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).   %% comment
cc/f1 : app C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
op2 : e -> e -> e.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2). cc/op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
run : eval (es zz) (es zz) = ev_s evz.
same : peano -> peano -> type.
rf : {n : peano} same n n.
pf : same (succ (succ (succ (succ zero)))) (succ (succ two)) = rf _.
pred : peano -> type.
isc : pred (succ (succ (succ zero))).

isd : pred (succ two) = isc.   %% comment
bool : type.   %% comment
tt : peano -> peano -> bool.
node : bool -> bool.
leaf : bool -> bool.
color : type. mk : bool -> peano -> color.

f : bool -> color -> bool = [a] [b] leaf (leaf (node (leaf a))).
def : bool = node (tt (succ (succ zero)) (succ (succ zero))).
