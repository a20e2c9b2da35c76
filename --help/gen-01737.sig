num : type.
zero : num.
ns : num -> num.
e : type.
zz : e. ss : e -> e.
step : e -> e -> type.
step/z : step zz zz.
evs : step E V -> step (ss E) (ss V).
code : type.
done : code.   %% comment
push : e -> code -> code.
cat : code -> code -> code -> type.   %% comment
apn : cat done C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : e} {v : e} step a v -> code -> type. ccz : compile _ _ step/z (push zz done).
ccs : cat C1 (push zz done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
run : step (ss zz) (ss zz) = evs step/z.
tag : num -> type.

mk : {x : num} tag x.
use : {m} tag m -> type.
ok1 : use _ (mk (ns (ns zero))).
tree : type.
mk2 : num -> tree.
mk3 : tree.
ff : tree -> tree.
def : tree -> num -> tree = [y] [y] mk3.
def2 : num = zero.
