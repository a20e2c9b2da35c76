nat : type.
o : nat.
s : nat -> nat.
two : nat = s (s o).
k : nat = s (s (s o)). dbl : nat -> nat = [x] s x.
add : nat -> nat -> nat -> type.
add/z : {n : nat} add o n n.
add_s : {m : nat} {n : nat} {p : nat} add m n p -> add (s m) n (s p). der : add (dbl o) (s (s o)) (s (s (s o))) = add_s _ _ _ (add/z (s (s o))).
one+one : add o two two = add/z _.
twice : nat -> nat -> type.
twice/i : add N N M -> twice N M.
d2 : twice o o = twice/i (add/z _). v : nat -> type.
nil : v o.
vc : {n : nat} {q : nat} v n -> v (s n).
pair : v (s (s o)) = vc _ (s o) (vc _ two nil).
w : v (dbl o) = vc _ o nil.
same : nat -> nat -> type.
rf : same N N. q : same o o = rf.
e : same (s o) (s o) = rf.   %% comment
