%% random signature, 22 declarations
nat : type.
zero : nat.
suc : nat -> nat.
pl : nat -> nat -> nat -> type.
pz : {y : nat} pl zero y y.
pl_s : {m : nat} {n : nat} {p} pl m n p -> pl (suc m) n (suc p).
d : pl (suc (suc (suc zero))) (suc (suc (suc zero))) (suc (suc (suc (suc (suc (suc zero)))))) = pl_s _ _ _ (pl_s _ _ _ (pl_s _ _ _ (pz _))).
sum : pl (suc zero) (suc (suc (suc zero))) (suc (suc (suc (suc zero)))) = pl_s _ _ _ (pz _).   %% comment
sum2 : pl zero (suc (suc zero)) (suc (suc zero)) = pz _.
double : nat -> nat -> type.
twice/i : pl N N M -> double N M.

db : double (suc (suc zero)) (suc (suc (suc (suc zero)))) = twice/i (pl_s _ _ _ (pl_s _ _ _ (pz _))).
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
size/lam : ({x : exp} size x (suc zero) -> size (F x) N) -> size (fn F) (suc N).
sz1 : size (fn ([v] fn ([w] v))) (suc (suc (suc zero))) = size/lam ([v] [h] size/lam ([w] [g] h)). idt : exp = fn ([y] fn ([w] y)).
sz1'2 : size idt (suc (suc (suc zero))) = size/lam ([y] [h] size/lam ([w] [g] h)).
d2 : size (fn ([y] at (fn ([q] q)) y)) (suc (suc (suc (suc zero)))) = size/lam ([y] [h] size/ap (size/lam ([q] [g] g)) h).
