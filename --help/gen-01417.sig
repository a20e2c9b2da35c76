%% random signature, 19 declarations
nat : type.
nz : nat.   %% comment
ns : nat -> nat.
dbl : nat -> nat = [a] ns (ns a). dbl2 : nat -> nat = [a] ns (ns a). v : nat -> type.
nil : v nz. cons : nat -> v N -> v (ns N).
v2 : v (ns (ns nz)) = cons (ns nz) (cons (ns nz) nil).
app : {m : nat} {j : nat} {p : nat} v m -> v j -> v p -> type.
cat/n : app nz N N nil V V.
app/cons : app M N P V W U -> app (ns M) N (ns P) (cons X V) W (cons X U). cat1 : app nz nz nz nil nil nil = cat/n.
same : {m : nat} v m -> v m -> type.
same/refl : {n : nat} {w} same n w w. e : same _ (cons (ns nz) (cons (ns nz) nil)) (cons (ns nz) (cons (ns nz) nil)) = same/refl _ _.
push : {m : nat} v m -> v (ns m) = [m] [w] cons (ns (ns nz)) w.
p1 : v (dbl nz) = push (ns nz) (cons (ns nz) nil).
over : nat nz.
