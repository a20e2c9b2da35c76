nat : type.
o : nat.
succ : nat -> nat. two : nat = succ o.
c : nat = o.
k : nat = o.
plus2 : nat -> nat = [x] succ (succ x).
add : nat -> nat -> nat -> type.
add/z : {n : nat} add o n n.
ps : {m : nat} {n : nat} {p : nat} add m n p -> add (succ m) n (succ p). pf : add (succ (succ (succ o))) o (succ (succ two)) = ps _ _ _ (ps _ _ _ (ps _ _ _ (add/z _))).
one+one : add (succ (succ o)) (succ (succ (succ o))) (succ (succ (succ (succ (succ c))))) = ps _ _ _ (ps o (succ (succ (succ o))) (succ (succ (succ o))) (add/z _)).
der : add (succ (succ (succ o))) (succ (succ c)) (succ (succ (succ (succ (succ c))))) = ps _ _ _ (ps _ _ _ (ps o (succ (succ o)) (succ (succ o)) (add/z _))).
twice : nat -> nat -> type.
twice/i : add N N M -> twice N M. dd : twice (plus2 o) (succ (succ (succ two))) = twice/i (ps _ _ _ (ps _ _ _ (add/z _))).
mark : nat -> type.
tagged : {x : nat} mark x. use : {y} mark y -> type.
hd : use _ (tagged (succ o)).
free : mark _.
