nn : type.
zero : nn.
ns : nn -> nn.
add : nn -> nn = [x] ns (ns x).   %% comment
e : type. ez : e.
es : e -> e. ev : e -> e -> type.   %% comment
evz : ev ez ez. ev_s : ev E V -> ev (es E) (es V).
code : type.
done : code. ins : e -> code -> code.

cat : code -> code -> code -> type.
cat_nil : cat done C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).

comp : ev E V -> code -> type.
ccz : comp evz (ins ez done).
comp/s : cat C1 (ins ez done) C -> comp D1 C1 -> comp (ev_s D1) C.   %% comment
f1 : e -> e. ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> comp D1 C1 -> comp (ev/f1 D1) C.
f2 : e -> e -> e.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev/f2 D1 D2) C.
t3 : e -> e -> e -> e.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev/t3 D1 D2 D3) C.
ev1 : ev ez ez = evz.

id : nn -> nn -> type.

rf : {n : nn} id n n.
q : id (ns zero) (ns zero) = rf _.
pred : nn -> type.
pp : pred (ns (ns (ns zero))).
pq : pred (add (ns zero)) = pp.
