nn : type.
zero : nn.

succ : nn -> nn.
vec : nn -> type.
vn : vec zero.
cons : nn -> vec N -> vec (succ N).
ys : vec (succ (succ zero)) = cons zero (cons (succ zero) vn).   %% comment
pair : vec (succ (succ (succ zero))) = cons zero (cons zero (cons (succ zero) vn)).
app : {m : nn} {n : nn} {k : nn} vec m -> vec n -> vec k -> type.
app/nil : app zero N N vn V V.
ac : app M N P V W U -> app (succ M) N (succ P) (cons X V) W (cons X U).
ap : app _ _ _ vn vn vn = app/nil.
lab : nn -> type.   %% comment
mk : {n} lab n.

holds : {m} lab m -> type.
hd : holds _ (mk zero).
