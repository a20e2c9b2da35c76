nat : type.
o : nat.
s : nat -> nat.
c : nat = o.
three : nat = s (s o).
pl : nat -> nat -> nat -> type.

pz : {n : nat} pl o n n.
pl_s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (s m) n (s p).
pf : pl (s (s (s o))) o (s three) = pl_s _ _ _ (pl_s _ _ _ (pl_s _ _ _ (pz o))). srt : nat -> type -> type.
