num : type.
zero : num.
suc : num -> num.
two : num = suc (suc (suc (suc zero))).
m : num = two.
f : num -> num = [b] suc (suc b).
add : num -> num = [y] suc (suc y).
exp : type.
zz : exp.
es : exp -> exp.
ev : exp -> exp -> type.
evz : ev zz zz.
evs : ev E V -> ev (es E) (es V).
prog : type.
done : prog.
ins : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).

comp : ev E V -> prog -> type.
comp/z : comp evz (ins zz done).
ccs : cat C1 (ins zz done) C -> comp D1 C1 -> comp (evs D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : cat C1 done C -> comp D1 C1 -> comp (ev_op1 D1) C.
t2 : exp -> exp -> exp. ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp/t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
dv : ev (es zz) (es zz) = evs evz.
