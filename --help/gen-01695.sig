%% random signature, 32 declarations
num : type.
zero : num. s : num -> num. one : num = s (s (s (s zero))).
add : num -> num = [v] s (s v).
plus2 : num -> num = [b] s (s (s b)).
exp : type.
lit : exp.
es : exp -> exp.
ev : exp -> exp -> type. ev/z : ev lit lit.
ev_s : ev E V -> ev (es E) (es V). prog : type.
cnil : prog.
push : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.   %% comment
cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : ev E V -> prog -> type. ccz : comp ev/z (push lit cnil).
comp_s : cat C1 (push lit cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> comp D1 C1 -> comp (ev_op1 D1) C.

op2 : exp -> exp -> exp.

ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2). comp_op2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
ev1 : ev (es lit) (es lit) = ev_s ev/z.
tag : num -> type.
mk : {n : num} tag n.
use : {m} tag m -> type.
used : use _ (mk (s (s zero))).
