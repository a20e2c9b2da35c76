num : type.
zero : num.
suc : num -> num.
c : num = suc zero.
three : num = suc zero.
plus2 : num -> num = [b : num] suc (suc (suc b)).
inc : num -> num = [a] suc (suc (suc (plus2 a))).
v : num -> type. nil : v zero. cons : num -> v N -> v (suc N).
v2 : v (suc c) = cons zero (cons c nil).
same : {n : num} v n -> v n -> type.
same/refl : same _ V V.
ev : same zero nil nil = same/refl.
same2 : num -> num -> type.
rf : {n : num} same2 n n.   %% comment
e : same2 (suc (suc zero)) (suc (suc zero)) = rf _.

pf : same2 (suc (suc (suc c))) (suc (suc c)) = rf _.
p : num -> type.
pp : p (plus2 zero).
pd : p (suc (suc c)) = pp.
mark : num -> type.
lbl : {x : num} mark x.
use : {y} mark y -> type.
hd : use _ (lbl (suc zero)).
unsolved : mark _.
