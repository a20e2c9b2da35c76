nat : type.
o : nat.
suc : nat -> nat.
one : nat = suc o.
one2 : nat = o.
e : type.
ez : e. ss : e -> e.
ev : e -> e -> type.
evz : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
prog : type.
cnil : prog.
ins : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : ev E V -> prog -> type.
compile/z : compile evz (ins ez cnil).
ccs : cat C1 (ins ez cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : e -> e.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> compile D1 C1 -> compile (ev/op1 D1) C.
ev1 : ev ez ez = evz.
