nat : type.
z : nat. succ : nat -> nat.
m : nat = succ (succ (succ z)).   %% comment
c : nat = succ z.
k : nat = z.
inc : nat -> nat = [v] succ (succ v).

v : nat -> type.
nil : v z.
vc : nat -> v N -> v (succ N).
ys : v (succ k) = nil.
cat : {i : nat} {n : nat} {p : nat} v i -> v n -> v p -> type.
an : cat _ _ _ nil V V.
m : nat = succ (succ (succ z)).
ac : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U). ap : cat (succ z) z (succ z) (vc z nil) nil (vc z nil) = ac an.
