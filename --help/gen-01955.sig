%% random signature, 18 declarations
nat : type.
o : nat.
ns : nat -> nat. k : nat = ns o.
m : nat = k. sum : nat -> nat -> nat -> type.
sum/z : {n} sum o n n.
sum/s : {m : nat} {n : nat} {p : nat} sum m n p -> sum (ns m) n (ns p).   %% comment
one+one : sum (ns (ns (ns o))) k (ns (ns (ns (ns o)))) = sum/s (ns (ns o)) (ns o) (ns (ns (ns o))) (sum/s _ _ _ (sum/s o (ns o) (ns o) (sum/z _))).
vect : nat -> type.
vnil : vect o.
vcons : nat -> vect N -> vect (ns N).
v : vect (ns o) = vcons o vnil.
eql : {n : nat} vect n -> vect n -> type.
eql/refl : {n : nat} {w} eql n w w.   %% comment
ev : eql o vnil vnil = eql/refl _ _.
pad : {n : nat} vect n -> vect (ns n) = [n] [w] vcons (ns (ns o)) w. gv : vect (ns o) = pad o vnil. 