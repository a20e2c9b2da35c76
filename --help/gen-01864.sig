%% random signature, 23 declarations
nn : type.
zero : nn.
succ : nn -> nn.

one : nn = succ (succ (succ zero)).
two : nn = zero.
dbl : nn -> nn = [w] succ w.
inc : nn -> nn = [b] succ b. add : nn -> nn -> nn -> type.

add/z : {n : nn} add zero n n.
ps : {m : nn} {n : nn} {p} add m n p -> add (succ m) n (succ p).
pf : add (succ two) (succ two) (succ (succ zero)) = ps _ _ _ (add/z (succ zero)).
sum : add (succ (succ (succ zero))) (succ two) (succ one) = ps (succ (succ zero)) (succ zero) (succ (succ (succ zero))) (ps _ _ _ (ps zero (succ zero) (succ zero) (add/z _))).   %% comment
vec : nn -> type.
vnil : vec zero.
vc : nn -> vec N1 -> vec (succ N1).
ys : vec (succ two) = vc (succ (succ zero)) vnil.
same : vec N -> vec N -> type.
same/refl : {n : nn} {w} same w w. e : same (vc (succ (succ two)) (vc zero vnil)) (vc (succ (succ two)) (vc zero vnil)) = same/refl _ _.
same2 : nn -> nn -> type.
refl : {n : nn} same2 n n.
eq1 : same2 (succ zero) (succ zero) = refl (succ zero).
eq1'2 : same2 (succ (succ (succ zero))) (succ (succ (succ zero))) = refl _.
