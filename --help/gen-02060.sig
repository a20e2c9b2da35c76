nat : type. nz : nat. suc : nat -> nat.
vect : nat -> type.
nil : vect nz.
cons : nat -> vect N -> vect (suc N).
pair : vect (suc (suc (suc nz))) = cons (suc nz) (cons (suc nz) (cons (suc nz) nil)).
pair2 : vect (suc (suc nz)) = cons (suc nz) (cons (suc nz) nil).   %% comment
app : {m : nat} {n : nat} {k : nat} vect m -> vect n -> vect k -> type.

an : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
apd : app _ _ _ nil nil (cons nz nil) = an.
push : {n : nat} vect n -> vect (suc n) = [n] [v] cons (suc (suc nz)) v.
p1 : vect (suc nz) = push nz nil.

def : nat -> nat -> nat = [b] [w] b.
g : nat -> nat = [y] suc y.
g2 : nat -> nat = [b] suc (suc (suc (g b))).
g3 : nat = def nz nz.
