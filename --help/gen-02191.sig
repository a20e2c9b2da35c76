nat : type.
nz : nat.
suc : nat -> nat.
k : nat = suc (suc (suc nz)).
k2 : nat = suc (suc (suc (suc nz))).
k3 : nat = suc (suc (suc (suc nz))).
add : nat -> nat = [b] suc (suc (suc b)).
plus2 : nat -> nat = [v] suc v. sum : nat -> nat -> nat -> type.
pz : {y} sum nz y y.
ps : {m : nat} {n : nat} {p : nat} sum m n p -> sum (suc m) n (suc p).
d : sum nz (suc (suc nz)) (plus2 (plus2 nz)) = pz (suc (suc nz)).   %% comment
pf : sum (plus2 (plus2 nz)) nz (plus2 (suc nz)) = ps _ _ _ (ps _ _ _ (pz nz)).
term : type. lam : (term -> term) -> term.
at : term -> term -> term.
depth : term -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
sl : ({x} depth x (suc nz) -> depth (F x) N) -> depth (lam F) (suc N).
d2 : depth (lam ([v] v)) (plus2 (suc nz)) = sl ([v] [h] h).

