%% random signature, 30 declarations
nat : type.
nz : nat.
suc : nat -> nat.
k : nat = nz. three : nat = nz.
add : nat -> nat = [y] suc (suc y).
list : nat -> type.
vn : list nz.
cons : nat -> list N1 -> list (suc N1).

v : list (suc (suc (suc three))) = cons three (cons nz (cons nz vn)).   %% comment
w : list (suc three) = vn.
cat : {i : nat} {n : nat} {p : nat} list i -> list n -> list p -> type.
cat/n : cat nz N N vn V V. cat/c : cat M N P V W U -> cat (suc M) N (suc P) (cons X V) W (cons X U).

cat1 : cat _ _ _ (cons (suc nz) vn) (cons (suc nz) (cons (suc (suc nz)) vn)) (cons (suc nz) (cons (suc nz) (cons (suc (suc nz)) vn))) = cat/c cat/n.
tm : type.   %% comment
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> nat -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sz/l : ({x : tm} size x (suc nz) -> size (F x) N) -> size (fn F) (suc N).
term1 : tm = fn ([y] y).
d : size term1 (suc (suc nz)) = sz/l ([y] [h] h).
term1'2 : tm = fn ([y] apply y y).
ex : size term1'2 (suc (suc (suc nz))) = sz/l ([y] [h] sa h h).   %% comment
ex_t : tm = fn ([y] apply y y). d2 : size ex_t (add (suc three)) = sz/l ([y] [h] sa h h).
id : nat -> nat -> type.
rf : {m : nat} id m m.
q : id (suc nz) (suc nz) = rf _.
