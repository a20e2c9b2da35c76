nn : type. zero : nn.
suc : nn -> nn. c : nn = zero.
two : nn = suc (suc (suc (suc zero))).   %% comment
c2 : nn = c.

vect : nn -> type.
nil : vect zero.
vc : nn -> vect N2 -> vect (suc N2).

w : vect c = nil.
ys : vect (suc c) = vc (suc (suc zero)) nil.
app : {i : nn} {j : nn} {k : nn} vect i -> vect j -> vect k -> type.
an : app zero N N nil V V.
cat/c : app M N P V W U -> app (suc M) N (suc P) (vc X V) W (vc X U).
apd : app _ _ _ (vc (suc zero) nil) nil (vc (suc zero) nil) = cat/c an.
same : {n : nn} vect n -> vect n -> type.
eqv/r : {n : nn} {v} same n v v. ev : same (suc c) (vc zero nil) (vc zero nil) = eqv/r _ _.
