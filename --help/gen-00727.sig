nn : type.
zero : nn. succ : nn -> nn.
e : type.
ez : e.
es : e -> e.
ev : e -> e -> type.
evz : ev ez ez.
ev_s : ev E V -> ev (es E) (es V). prog : type.
cnil : prog.
ins : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc cnil C C.

apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : {a : e} {b : e} ev a b -> prog -> type.

ccz : compile _ _ evz (ins ez cnil).
ccs : conc C1 (ins ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : conc C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/op2 D1 D2) C.
t3 : e -> e -> e -> e.
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V3 V2 V1).
compile/t3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t3 D1 D2 D3) C.
run : ev ez ez = evz.
