%% random signature, 20 declarations
nat : type.
nz : nat.
suc : nat -> nat.
vect : nat -> type.
vn : vect nz.
vc : nat -> vect N -> vect (suc N).

v : vect (suc nz) = vc (suc (suc nz)) vn.
ys : vect (suc (suc nz)) = vc (suc nz) (vc (suc nz) vn).
app : {m : nat} {n : nat} {k : nat} vect m -> vect n -> vect k -> type.
cat/n : app nz N N vn V V.
app/cons : app M N P V W U -> app (suc M) N (suc P) (vc X V) W (vc X U).
apd : app (suc (suc nz)) nz (suc (suc nz)) (vc nz (vc (suc (suc nz)) vn)) vn (vc nz (vc (suc (suc nz)) vn)) = app/cons (app/cons cat/n).
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> nat -> type.

sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
size/lam : ({x : exp} size x (suc nz) -> size (F x) N) -> size (abs F) (suc N).
ex : size (abs ([y] at y y)) (suc (suc (suc nz))) = size/lam ([y] [h] sa h h). sz1 : size (abs ([y] y)) (suc (suc nz)) = size/lam ([y] [h] h).
