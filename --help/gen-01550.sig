nn : type.
nz : nn.
s : nn -> nn.
e : type.
ez : e.
ss : e -> e.
ev : e -> e -> type.

ev_z : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).
code : type.
cnil : code.
ins : e -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat cnil C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).

cc : ev E V -> code -> type.
comp_z : cc ev_z (ins ez cnil).
ccs : cat C1 (ins ez cnil) C -> cc D1 C1 -> cc (evs D1) C. f1 : e -> e.   %% comment
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C.
f2 : e -> e -> e. ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/f2 D1 D2) C.
run : ev (ss ez) (ss ez) = evs ev_z.
lab : nn -> type.
lbl : {x} lab x.
use : {y} lab y -> type.
hd : use _ (lbl (s (s (s nz)))).
