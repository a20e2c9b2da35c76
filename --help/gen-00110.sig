nat : type.
z : nat.
succ : nat -> nat.
k : nat = z.
inc : nat -> nat = [y] succ (succ (succ y)).
list : nat -> type.
vn : list z.
cons : nat -> list N -> list (succ N).   %% comment
ys : list (succ (succ z)) = cons (succ (succ z)) (cons (succ (succ z)) vn).
v : list (succ (succ k)) = cons (succ z) (cons (succ (succ z)) vn).
cat : {i : nat} {n : nat} {p : nat} list i -> list n -> list p -> type.
cat/n : cat _ _ _ vn V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
apd : cat (succ (succ z)) k (succ (succ k)) (cons (succ (succ z)) (cons (succ z) vn)) vn (cons (succ (succ z)) (cons (succ z) vn)) = cat/cons (cat/cons cat/n).   %% comment
pad : {m : nat} list m -> list (succ m) = [m] [w] cons (succ (succ z)) w.
pushed : list (succ k) = pad z vn.
tm : type.
lit : tm.
inc2 : tm -> tm.
ev : tm -> tm -> type. ev_z : ev lit lit.
ev/s : ev E V -> ev (inc2 E) (inc2 V).
instr : type.
halt : instr.
push : tm -> instr -> instr.

app : instr -> instr -> instr -> type.
app_nil : app halt C C.   %% comment
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3). comp : {a : tm} {b : tm} ev a b -> instr -> type.

comp/z : comp _ _ ev_z (push lit halt).
comp_s : app C1 (push lit halt) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : app C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
ev1 : ev (inc2 lit) (inc2 lit) = ev/s ev_z.
compiled : comp _ _ (ev/s ev_z) (push lit (push lit halt)) = comp_s (app_op app_nil) comp/z.   %% comment
