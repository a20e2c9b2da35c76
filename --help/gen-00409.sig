nn : type.
zero : nn.
s : nn -> nn.

e : type.
zz : e. es : e -> e.
ev : e -> e -> type.
ev/z : ev zz zz.
ev/s : ev E V -> ev (es E) (es V).
prog : type.
done : prog.
ins : e -> prog -> prog. cat : prog -> prog -> prog -> type.
apn : cat done C C. apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).   %% comment
cc : {a : e} {b : e} ev a b -> prog -> type.
cc/z : cc _ _ ev/z (ins zz done).
cc/s : cat C1 (ins zz done) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.

f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
t2 : e -> e -> e.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
cc/t2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
dv : ev zz zz = ev/z.
mark : nn -> type.
mk : {n} mark n.
chk : {y} mark y -> type.
used : chk _ (mk (s (s zero))).
