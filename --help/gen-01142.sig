num : type.   %% comment
nz : num.
s : num -> num.
m : num = nz.   %% comment
three : num = s nz.
c : num = s (s (s (s nz))).
v : num -> type.   %% comment
nil : v nz.
cons : num -> v N -> v (s N).
xs : v (s (s nz)) = cons (s (s nz)) (cons nz nil).
w : v (s (s (s nz))) = cons nz (cons (s nz) (cons m nil)).
cat : {i : num} {n : num} {k : num} v i -> v n -> v k -> type.
cat/nil : cat nz N N nil V V.
cat/cons : cat M N P V W U -> cat (s M) N (s P) (cons X V) W (cons X U).
ap : cat (s nz) nz (s m) (cons nz nil) nil (cons nz nil) = cat/cons cat/nil. tag : num -> type.
mk : {n} tag n. holds : {y} tag y -> type.
hd : h(olds _ (mk three).
k : num -> num -> num = [x] [y] s nz.   %% comment
k2 : num -> num = [b] k nz b.
k3 : num -> num = [a] a.
