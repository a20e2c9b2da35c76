nat : type.

o : nat.
succ : nat -> nat.
three : nat = succ (succ o).
dbl : nat -> nat = [x] succ (succ x).
plus2 : nat -> nat = [y] succ (succ (succ y)).
stream : cotype.
cons : nat -> stream -> stream.
b : stream = odds. odds : stream = a.
a : stream = cons o st.
st : stream = cons o b.

a2 : stream = cons o st2.   %% comment
st2 : stream = cons three a2.
up : nat -> stream = [m] cons m (up (succ m)).
pre : stream -> stream = [y] cons o y.
loop : stream = pre loop.
tm : type.
lit : tm.
es : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
evs : eval E V -> eval (es E) (es V). prog : type. cnil : prog.
op : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : {e : tm} {v : tm} eval e v -> prog -> type.   %% comment
ccz : cc _ _ evz (op lit cnil).
ccs : cat C1 (op lit cnil) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
f2 : tm -> tm -> tm.   %% comment
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
cc/f2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/f2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/t3 D1 D2 D3) C.
ev1 : eval lit lit = evz.
