nat : type.
nz : nat.
suc : nat -> nat.
m : nat = suc (suc nz).
dbl : nat -> nat = [x] suc x.

add : nat -> nat = [w] suc w.
e : type.

lit : e.
es : e -> e.
eval : e -> e -> type.
eval/z : eval lit lit. eval/s : eval E V -> eval (es E) (es V).
code : type.
done : code.
op : e -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : eval E V -> code -> type.
ccz : comp eval/z (op lit done).
comp_s : cat C1 (op lit done) C -> comp D1 C1 -> comp (eval/s D1) C.
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> comp D1 C1 -> comp (ev_t1 D1) C.
ev1 : eval (es (es lit)) (es (es lit)) = eval/s (eval/s eval/z).
color : type. mk : color -> color. 