%% random signature, 37 declarations
nat : type.
zero : nat.
suc : nat -> nat.
one : nat = suc zero. three : nat = suc (suc (suc zero)).
two : nat = suc (suc (suc one)). f : nat -> nat = [a] suc a.
f2 : nat -> nat = [x] suc (suc (f x)).
e : type.
ez : e.
inc : e -> e.
eval : e -> e -> type. eval/z : eval ez ez.
ev_s : eval E V -> eval (inc E) (inc V).
code : type.
done : code.
op : e -> code -> code.
cat : code -> code -> code -> type.   %% comment
cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3). cc : eval E V -> code -> type.   %% comment
ccz : cc eval/z (op ez done).
ccs : cat C1 (op ez done) C -> cc D1 C1 -> cc (ev_s D1) C.
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
cc/t2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
op3 : e -> e -> e -> e.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_op3 D1 D2 D3) C.

dv : eval ez ez = eval/z.
tag : nat -> type.
mk : {n} tag n.
holds : {y} tag y -> type.
hd : holds _ (mk (suc (suc (suc zero)))).
