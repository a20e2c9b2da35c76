nat : type.
nz : nat.
s : nat -> nat.
pl : nat -> nat -> nat -> type.
pl_z : {n : nat} pl nz n n.
ps : {m : nat} {n : nat} {p} pl m n p -> pl (s m) n (s p).
one+one : pl (s (s (s nz))) (s (s nz)) (s (s (s (s (s nz))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pl_z _))).   %% comment
vec : nat -> type.
vnil : vec nz.

cons : {m : nat} nat -> vec m -> vec (s m).
v : vec (s nz) = cons _ (s nz) vnil.
app : {m : nat} {n : nat} {k : nat} vec m -> vec n -> vec k -> type.
cat/n : app _ _ _ vnil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (cons _ X V) W (cons _ X U).
ap : app _ _ _ vnil (cons _ (s (s nz)) (cons _ nz vnil)) (cons _ (s (s nz)) (cons _ nz vnil)) = cat/n.
eql : {n : nat} vec n -> vec n -> type. eqv/r : {n : nat} {w} eql n w w.
ev : eql (s (s nz)) (cons _ (s nz) (cons _ nz vnil)) (cons _ (s nz) (cons _ nz vnil)) = eqv/r _ _.
grow : {m : nat} vec m -> vec (s m) = [m] [w] cons _ nz w.
pushed : vec (s nz) = grow nz vnil. def : nat = s nz.
def2 : nat = s nz.   %% comment
def3 : nat -> nat = [a] def2.

g : nat -> nat -> nat = [b] [w] nz. 