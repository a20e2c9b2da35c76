%% random signature, 32 declarations
nat : type.
nz : nat.
succ : nat -> nat.
k : nat = succ (succ (succ nz)).
e : type.

zz : e.   %% comment
inc : e -> e.
ev : e -> e -> type.
evz : ev zz zz.
evs : ev E V -> ev (inc E) (inc V).
prog : type.
halt : prog.
op : e -> prog -> prog.
conc : prog -> prog -> prog -> type. conc/n : conc halt C C. conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : {a : e} {b : e} ev a b -> prog -> type.
comp/z : comp _ _ evz (op zz halt).
comp_s : conc C1 (op zz halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : e -> e.   %% comment
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev/op1 D1) C.
ev1 : ev zz zz = evz.
mark : nat -> type.
mk : {n : nat} mark n.
chk : {m} mark m -> type.
used : chk _ (mk k).
color : type.
leaf : nat -> color -> color.
tt : color -> color.
ff : color -> color.   %% comment
h : nat = succ nz.
