nat : type.
zero : nat.
succ : nat -> nat.

k : nat = succ zero.
one : nat = succ (succ (succ k)).
sum : nat -> nat -> nat -> type.
sum_z : sum zero N N.
sum/s : sum M N P -> sum (succ M) N (succ P).
one+one : sum zero (succ k) (succ (succ zero)) = sum_z zero.
der : sum zero (succ (succ (succ zero))) (succ (succ k)) = sum_z. one+one2 : sum zero (succ k) k = sum_z.
e : type.
ez : e.
inc : e -> e.
ev : e -> e -> type.

evz : ev ez ez.
evs : ev E V -> ev (inc E) (inc V).
code : type.
halt : code.
push : e -> code -> code. app : code -> code -> code -> type.
apn : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : {a : e} {b : e} ev a b -> code -> type.
comp/z : comp _ _ evz (push ez halt).
ccs : app C1 (push ez halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : e -> e.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev/op1 D1) C.

t2 : e -> e -> e.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp/t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/t2 D1 D2) C.
run : ev ez ez = evz.

vd : nat -> type.
impl2 : vd N = impl2.
