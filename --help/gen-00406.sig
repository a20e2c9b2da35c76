%% random signature, 14 declarations
nat : type.
o : nat.
s : nat -> nat.
k : nat = s (s o).
inc : nat -> nat = [w] s (s w).
f : nat -> nat = [x] s (s (s x)).
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.   %% comment
sz : tm -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sl : ({y : tm} sz y (s o) -> sz (F y) N) -> sz (abs F) (s N).
ex_t : tm = abs ([v] at v v).
sz1 : sz ex_t (s (s (s o))) = sl ([v] [h] sz/ap h h).
