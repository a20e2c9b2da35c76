nat : type.
o : nat.
succ : nat -> nat.
three : nat = succ (succ (succ o)). three2 : nat = succ (succ o).
three3 : nat = succ three2.
e : type.
zz : e.
ss : e -> e.
eval : e -> e -> type.
ev_z : eval zz zz.
evs : eval E V -> eval (ss E) (ss V). code : type.
halt : code.
ins : e -> code -> code.
app : code -> code -> code -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).

compile : eval E V -> code -> type.
comp_z : compile ev_z (ins zz halt).
ccs : app C1 (ins zz halt) C -> compile D1 C1 -> compile (evs D1) C.
op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).

compile/op1 : app C1 halt C -> compile D1 C1 -> compile (eval/op1 D1) C.
f2 : e -> e -> e. eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/f2 D1 D2) C.
ev1 : eval (ss (ss zz)) (ss (ss zz)) = evs (evs ev_z).
mark : nat -> type.
tagged : {x : nat} mark x.
chk : {m} mark m -> type.
used : chk _ (tagged o).
