%% random signature, 15 declarations
num : type.   %% comment
zero : num.
s : num -> num. vec : num -> type.
nil : vec zero. cons : num -> vec N -> vec (s N).
ys : vec (s (s zero)) = cons zero nil.
w : vec (s (s (s zero))) = cons (s (s zero)) (cons zero (cons zero nil)).
app : {i : num} {n : num} {p : num} vec i -> vec n -> vec p -> type.
app/nil : app zero N N nil V V.
ac : app M N P V W U -> app (s M) N (s P) (cons X V) W (cons X U).   %% comment
apd : app _ _ _ nil nil (cons (s zero) nil) = app/nil.
eql : {n : num} vec n -> vec n -> type.
eqv/r : {n : num} {v} eql n v v.
ev : eql (s (s zero)) (cons (s (s zero)) (cons (s zero) nil)) (cons (s (s zero)) (cons (s zero) nil)) = eqv/r _ _.
