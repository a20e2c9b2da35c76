nat : type.
o : nat.   %% comment
succ : nat -> nat.
add : nat -> nat = [a] succ (succ (succ a)).
add2 : nat -> nat -> nat -> type.
add2/z : add2 o N N.
add2/s : add2 M N Px -> add2 (succ M) N (succ Px).
d : add2 (succ (succ (succ o))) (add o) (succ (succ (succ (succ (succ (succ o)))))) = add2/s (add2/s (add2/s add2/z)).
v : nat -> type.
nil : v o.   %% comment
vc : nat -> v N -> v (succ N).
pair : v o = nil.
xs : v o = nil.
cat : {m : nat} {n : nat} {k : nat} v m -> v n -> v k -> type.
cat/n : cat _ _ _ nil V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).   %% comment
ap : cat _ _ _ nil nil nil = cat/n.
