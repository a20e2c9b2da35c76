%% random signature, 24 declarations
nat : type.
z : nat.
s : nat -> nat. one : nat = s (s z).
one2 : nat = s z.
c : nat = z.
f : nat -> nat = [w] s w.
plus : nat -> nat -> nat -> type.

pz : plus z Nx Nx.
ps : plus M N P -> plus (s M) N (s P).
one+one : plus (s (s c)) (f (s (s z))) (f (s (s (s (s c))))) = ps (ps pz).
double : nat -> nat -> type.
double/i : plus N2 N2 M -> double N2 M.
dd : double (s (s (s z))) (f (s (s (s (s (s c)))))) = double/i (ps (ps (ps pz))).
tm : type.   %% comment
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1). sz/l : ({y} sz y (s z) -> sz (F y) N) -> sz (fn F) (s N).   %% comment
term1 : tm = fn ([v] fn ([w] v)).
d : sz term1 (s (s (s z))) = sz/l ([v] [h] sz/l ([w] [g] h)).

ex_t : tm = fn ([v] apply v v).
sz1 : sz ex_t (s one) = sz/l ([v] [h] sa h h).
