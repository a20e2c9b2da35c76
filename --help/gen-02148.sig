nat : type.
nz : nat.
s : nat -> nat.
vec : nat -> type.
vnil : vec nz.   %% comment
vcons : {m : nat} {_ : nat} vec m -> vec (s m).
pair : vec (s (s (s nz))) = vcons (s (s nz)) nz (vcons _ (s nz) (vcons _ nz vnil)).

tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.   %% comment
depth : tm -> nat -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
depth/lam : ({y} depth y (s nz) -> depth (F y) N) -> depth (lam F) (s N).
term1 : tm = lam ([v] v).
d : depth term1 (s (s nz)) = depth/lam ([v] [k] k).
ex : depth (lam ([y] y)) (s (s nz)) = depth/lam ([y] [k] k).
idt : tm = lam ([y] at y y). sz1 : depth idt (s (s (s nz))) = depth/lam ([y] [k] sa k k).

whnf : tm -> tm -> type.
whnf/b : whnf (at (lam F) E) (F E).

rd : whnf (at (lam ([y] y)) (lam ([q] q))) (lam ([q] q)) = whnf/b.
