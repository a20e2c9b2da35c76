peano : type.   %% comment
z : peano.
s : peano -> peano.
inc : peano -> peano = [x] s (s x).
e : type. ez : e.
inc2 : e -> e.   %% comment
eval : e -> e -> type.   %% comment
evz : eval ez ez.
ev_s : eval E V -> eval (inc2 E) (inc2 V).
code : type.
cnil : code.
push : e -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat cnil C C.

apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).   %% comment
compile : eval E V -> code -> type.
ccz : compile evz (push ez cnil).
comp_s : cat C1 (push ez cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).

comp_t1 : cat C1 cnil C -> compile D1 C1 -> compile (ev_t1 D1) C.
op2 : e -> e -> e.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/op2 D1 D2) C. op3 : e -> e -> e -> e.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V3 V2 V1).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_op3 D1 D2 D3) C.
ev1 : eval (inc2 ez) (inc2 ez) = ev_s evz.
