%% random signature, 17 declarations
nn : type. zero : nn. suc : nn -> nn.
two : nn = suc (suc (suc (suc zero))).
m : nn = zero.
f : nn -> nn = [b] suc (suc (suc b)).
dbl : nn -> nn = [a] suc a.
vect : nn -> type.

vn : vect zero.
vcons : nn -> vect N -> vect (suc N).
w : vect (suc m) = vcons (suc (suc m)) vn.
app : {i : nn} {n : nn} {k : nn} vect i -> vect n -> vect k -> type.
app/nil : app _ _ _ vn V V.

app/cons : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
cat1 : app _ _ _ vn vn vn = app/nil.   %% comment
push : {n : nn} vect n -> vect (suc n) = [n] [v] vcons m v.
p1 : vect (suc zero) = push zero vn.
