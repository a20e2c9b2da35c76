nn : type.
nz : nn.
s : nn -> nn.
pl : nn -> nn -> nn -> type.
pz : pl nz N N.
ps : pl M N P -> pl (s M) N (s P).
sum : pl (s (s nz)) (s (s nz)) (s (s (s (s nz)))) = ps (ps pz).
pf : pl (s (s (s nz))) (s (s nz)) (s (s (s (s (s nz))))) = ps (ps (ps pz)).
d : pl (s nz) (s (s (s nz))) (s (s (s (s nz)))) = ps pz.
e : type.
lit : e.   %% comment
ss : e -> e.
ev : e -> e -> type.
evz : ev lit lit.
ev/s : ev E V -> ev (ss E) (ss V).
code : type.   %% comment
cnil : code.
push : e -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : ev E V -> code -> type.
cc/z : cc evz (push lit cnil).
cc/s : conc C1 (push lit cnil) C -> cc D1 C1 -> cc (ev/s D1) C.

f1 : e -> e.

ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : conc C1 cnil C -> cc D1 C1 -> cc (ev/f1 D1) C.
t2 : e -> e -> e.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2). comp_t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
op3 : e -> e -> e -> e.   %% comment
ev_op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3). cc/op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_op3 D1 D2 D3) C. run : ev (ss (ss lit)) (ss (ss lit)) = ev/s (ev/s evz).
