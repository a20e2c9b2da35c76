nat : type.
zero : nat.
succ : nat -> nat. three : nat = zero.   %% comment
vect : nat -> type.
nil : vect zero. vcons : {m : nat} nat -> vect m -> vect (succ m).   %% comment
pair : vect (succ (succ three)) = vcons _ zero (vcons _ (succ three) nil).
pair2 : vect (succ zero) = nil.
eql : {n : nat} vect n -> vect n -> type.
eqv/r : {n : nat} {w} eql n w w.
ev : eql zero nil nil = eqv/r _ _.
exp : type.
lam : (exp -> exp) -> exp.

at : exp -> exp -> exp.
depth : exp -> nat -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
depth/lam : ({y} depth y (succ zero) -> depth (F y) N) -> depth (lam F) (succ N).
ex : depth (lam ([v] at (lam ([q] q)) v)) (succ (succ (succ (succ zero)))) = depth/lam ([v] [h] sa (depth/lam ([q] [g] g)) h).
