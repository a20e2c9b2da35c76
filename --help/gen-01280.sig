%% random signature, 45 declarations
nn : type.
nz : nn. s : nn -> nn.
colist : cotype. cons : nn -> colist -> colist.
a : colist = cons (s (s nz)) b.
b : colist = a.
zeros : colist = cons (s (s nz)) a2.
a2 : colist = cons nz (cons (s nz) zeros).
b2 : colist = evens.
evens : colist = cons nz b2.
e : type.
ez : e.
ss : e -> e. step : e -> e -> type.
ev_z : step ez ez.   %% comment
ev_s : step E V -> step (ss E) (ss V).
code : type.
cnil : code.
op : e -> code -> code.
cat : code -> code -> code -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : step E V -> code -> type.
ccz : comp ev_z (op ez cnil).
comp/s : cat C1 (op ez cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
f1 : e -> e.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).   %% comment
comp/f1 : cat C1 cnil C -> comp D1 C1 -> comp (step/f1 D1) C.

f2 : e -> e -> e.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.   %% comment
t3 : e -> e -> e -> e.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_t3 D1 D2 D3) C.
run : step (ss ez) (ss ez) = ev_s ev_z.
term : type.
abs : (term -> term) -> term. apply : term -> term -> term.
size : term -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
size/lam : ({y : term} size y (s nz) -> size (F y) N) -> size (abs F) (s N).
sz1 : size (abs ([v] abs ([w] v))) (s (s (s nz))) = size/lam ([v] [k] size/lam ([w] [g] k)).   %% comment
sz1'2 : size (abs ([y] y)) (s (s nz)) = size/lam ([y] [k] k). sz1'3 : size (abs ([v] v)) (s (s nz)) = size/lam ([v] [k] k).

