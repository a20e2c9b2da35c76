%% random signature, 31 declarations
num : type.
o : num.
succ : num -> num. three : num = succ (succ (succ o)).
plus2 : num -> num = [a] succ (succ (succ a)).
exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.
ins : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : ev E V -> instr -> type.
comp_z : comp evz (ins ez halt).
ccs : cat C1 (ins ez halt) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : cat C1 halt C -> comp D1 C1 -> comp (ev/t1 D1) C.

run : ev (ss ez) (ss ez) = ev_s evz. term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
size : term -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sz/l : ({x : term} size x (succ o) -> size (F x) N) -> size (abs F) (succ N).
d : size (abs ([y] at y y)) three = sz/l ([y] [k] sz/a k k).
