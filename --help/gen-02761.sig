peano : type.

o : peano.
s : peano -> peano.
exp : type.
ez : exp.

es : exp -> exp.   %% comment
ev : exp -> exp -> type.
ev/z : ev ez ez.
evs : ev E V -> ev (es E) (es V). code : type.
cnil : code.
op : exp -> code -> code. cat : code -> code -> code -> type.
apn : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : ev E V -> code -> type.
ccz : compile ev/z (op ez cnil). compile/s : cat C1 (op ez cnil) C -> compile D1 C1 -> compile (evs D1) C.
t1 : exp -> exp.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : cat C1 cnil C -> compile D1 C1 -> compile (ev_t1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/t2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev/f3 D1 D2 D3) C.
ev1 : ev (es (es ez)) (es (es ez)) = evs (evs ev/z).
