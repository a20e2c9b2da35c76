num : type.
nz : num.

ns : num -> num.
two : num = ns (ns nz).
e : type.
lit : e.
ss : e -> e.
ev : e -> e -> type.
evz : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog.
ins : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat done C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {a : e} {v : e} ev a v -> prog -> type. cc/z : cc _ _ evz (ins lit done).
ccs : cat C1 (ins lit done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
op1 : e -> e.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
cc/f2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C.
t3 : e -> e -> e -> e. ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V3 V2 V1).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/t3 D1 D2 D3) C.
run : ev (ss lit) (ss lit) = evs evz.
id : num -> num -> type.
refl : id N N.
eq1 : id (ns nz) (ns nz) = refl.
pf : id two (ns (ns nz)) = refl.
