nat : type. nz : nat.
s : nat -> nat.
m : nat = s (s nz).
c : nat = s (s m).

k : nat = s (s m). f : nat -> nat = [v] s (s (s v)).
dbl : nat -> nat = [w] s w.   %% comment
e : type.
lit : e.
es : e -> e.
ev : e -> e -> type.   %% comment
ev_z : ev lit lit.
ev/s : ev E V -> ev (es E) (es V).
code : type.
halt : code.
push : e -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat halt C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).

compile : {a : e} {b : e} ev a b -> code -> type.
compile/z : compile _ _ ev_z (push lit halt). comp_s : cat C1 (push lit halt) C -> compile _ _ D1 C1 -> compile _ _ (ev/s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
run : ev (es lit) (es lit) = ev/s ev_z.
tm : type.
lam : (tm -> tm) -> tm. at : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).

sl : ({y : tm} sz y (s nz) -> sz (F y) N) -> sz (lam F) (s N).
d : sz (lam ([v] lam ([w] v))) (s m) = sl ([v] [h] sl ([w] [g] h)).   %% comment
idt : tm = lam ([v] lam ([w] v)).
sz1 : sz idt (dbl (s (s nz))) = sl ([v] [h] sl ([w] [g] h)).
