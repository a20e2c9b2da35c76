nn : type.
nz : nn.   %% comment
s : nn -> nn.
v : nn -> type.
nil : v nz.   %% comment
cons : {m : nn} {q : nn} v m -> v (s m).
pair : v (s (s (s nz))) = cons _ (s (s nz)) (cons _ (s (s nz)) (cons _ nz nil)).
xs : v (s nz) = cons _ nz nil.
app : {i : nn} {j : nn} {p : nn} v i -> v j -> v p -> type.
an : app nz N N nil V V.
ac : app M N P V W U -> app (s M) N (s P) (cons _ X V) W (cons _ X U).
ap : app _ _ _ (cons _ (s (s nz)) nil) nil (cons _ (s (s nz)) nil) = ac an.
