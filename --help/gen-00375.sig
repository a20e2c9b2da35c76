nn : type.
z : nn.   %% comment
succ : nn -> nn.
m : nn = succ (succ z). m2 : nn = succ (succ z).
inc : nn -> nn = [a] succ (succ (succ a)).
colist : cotype.
sc : nn -> colist -> colist.

odds : colist = sc z (sc z st).
st : colist = odds.
count : nn -> colist = [x] sc x (count (succ x)).
all : colist = count m.   %% comment
e : type.
ez : e.
inc2 : e -> e.
step : e -> e -> type.   %% comment
step/z : step ez ez.
ev_s : step E V -> step (inc2 E) (inc2 V).
code : type.
cnil : code.
push : e -> code -> code.
cat : code -> code -> code -> type.
apn : cat cnil C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).

comp : {a : e} {v : e} step a v -> code -> type.
ccz : comp _ _ step/z (push ez cnil).
ccs : cat C1 (push ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
op1 : e -> e.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp/op1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
dv : step (inc2 (inc2 ez)) (inc2 (inc2 ez)) = ev_s (ev_s step/z).

