nat : type.
o : nat.
s : nat -> nat.

one : nat = s o.
three : nat = s (s (s (s o))).
c : nat = s one.
dbl : nat -> nat = [a] s (s (s a)).
plus : nat -> nat -> nat -> type. pz : {y : nat} plus o y y. ps : {m : nat} {n : nat} {p : nat} plus m n p -> plus (s m) n (s p).
one+one : plus o (s (s (s o))) (s (s one)) = pz (s (s (s o))).
d : plus o (s one) c = pz _.
dbl2 : nat -> nat -> type.
dbl2/i : plus N N M -> dbl2 N M.
d2 : dbl2 (s (s (s o))) (s (s (s (s c)))) = dbl2/i (ps _ _ _ (ps _ _ _ (ps _ _ _ (pz _)))). unit : type.
mk : unit.

tree : type. mk2 : tree.
node : tree.
mk3 : nat -> tree.
f : nat -> unit -> tree = [y] [x] node.
f2 : nat -> nat = [w] w.
k : nat -> tree = [y] mk2.
