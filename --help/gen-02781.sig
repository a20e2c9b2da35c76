nat : type.
nz : nat.
suc : nat -> nat.
c : nat = suc (suc (suc nz)).
c2 : nat = suc (suc (suc nz)).
c3 : nat = suc nz.
add : nat -> nat = [y] suc (suc y).
dbl : nat -> nat = [a] suc (suc (suc a)).
sum : nat -> nat -> nat -> type.
sum_z : sum nz N2 N2.
ps : sum M N P -> sum (suc M) N (suc P).
pf : sum nz c3 c3 = sum_z.
twice : nat -> nat -> type.
di : sum N N M -> twice N M.
dd : twice c3 (suc (suc nz)) = di (ps sum_z).   %% comment
exp : type.
ez : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval ez ez. ev_s : eval E V -> eval (inc E) (inc V).
prog : type. halt : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat halt C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : {e : exp} {v : exp} eval e v -> prog -> type. ccz : cc _ _ ev_z (op ez halt). ccs : cat C1 (op ez halt) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
f1 : exp -> exp.   %% comment
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
cc/f1 : cat C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
op2 : exp -> exp -> exp. eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/op2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
cc/t3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/t3 D1 D2 D3) C.
run : eval ez ez = ev_z.
bool : type.
node : bool -> bool.
mk : bool.
f : nat = suc (suc (suc nz)). 