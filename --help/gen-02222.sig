nat : type.
o : nat.
s : nat -> nat.
two : nat = s (s (s o)).
three : nat = s (s o).

k : nat = s (s three).
plus2 : nat -> nat = [b] s b.   %% comment
pl : nat -> nat -> nat -> type.
pl_z : pl o N2 N2. pl_s : pl M N P' -> pl (s M) N (s P').
sum : pl o (s (s o)) (plus2 (s o)) = pl_z.
pf : pl three (s (s o)) (s (s (s (s o)))) = pl_s (pl_s pl_z).
double : nat -> nat -> type.
double/i : pl N1 N1 M -> double N1 M.
dd : double (s (s o)) (s two) = double/i (pl_s (pl_s pl_z)).
tm : type. lam : (tm -> tm) -> tm. apply : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sl : ({x : tm} sz x (s o) -> sz (F x) N) -> sz (lam F) (s N).
idt : tm = lam ([y] apply y y).
sz1 : sz idt (s (s (s o))) = sl ([y] [h] sz/a h h).
d : sz (lam ([v] v)) (s (s o)) = sl ([v] [h] h).
