%% random signature, 28 declarations
nat : type. nz : nat.
s : nat -> nat.
dbl : nat -> nat = [w] s (s (s w)).
vec : nat -> type.
vn : vec nz.
cons : {m : nat} nat -> vec m -> vec (s m).

w : vec (s (s (s nz))) = cons _ (s nz) (cons _ (s nz) (cons _ (s nz) vn)).   %% comment
v : vec (dbl nz) = cons _ (s (s nz)) (cons _ (s (s nz)) vn).
cat : {i : nat} {j : nat} {p : nat} vec i -> vec j -> vec p -> type.
cat/nil : cat nz N N vn V V.
ac : cat M N P V W U -> cat (s M) N (s P) (cons _ X V) W (cons _ X U).
ap : cat (s nz) nz (s nz) (cons _ (s (s nz)) vn) vn (cons _ (s (s nz)) vn) = ac cat/nil.
same : {m : nat} vec m -> vec m -> type.
same/refl : same _ V V.
eq1 : same (s (s nz)) (cons _ (s nz) (cons _ (s (s nz)) vn)) (cons _ (s nz) (cons _ (s (s nz)) vn)) = same/refl.
grow : {n : nat} vec n -> vec n = [n] [x1] cons _ nz x1.
pushed : vec (s nz) = grow nz vn.
exp : type.
lam : (exp -> exp) -> exp.
ap2 : exp -> exp -> exp.
depth : exp -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap2 E1 E2) (s N1).
sl : ({y : exp} depth y (s nz) -> depth (F y) N) -> depth (lam F) (s N). idt : exp = lam ([y] ap2 (lam ([q] q)) y).

d : depth idt (dbl (s nz)) = sl ([y] [k] sz/a (sl ([q] [g] g)) k).
ex : depth (lam ([y] y)) (s nz) = sl ([y] [k] k).
sz1 : depth (lam ([y] ap2 (lam ([q] q)) y)) (s (s (s (s nz)))) = sl ([y] [k] sz/a (sl ([q] [g] g)) k).
