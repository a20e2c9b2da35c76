%% random signature, 13 declarations
num : type.
z : num.
suc : num -> num.
v : num -> type.

vn : v z. cons : num -> v N -> v (suc N).

pair : v (suc (suc (suc z))) = cons (suc (suc z)) (cons (suc (suc z)) (cons (suc (suc z)) vn)).
app : {i : num} {n : num} {k : num} v i -> v n -> v k -> type. an : app z N N vn V V.
cat/c : app M N P V W U -> app (suc M) N (suc P) (cons X V) W (cons X U).

ap : app z z z vn vn vn = an.
pad : {n : num} v n -> v (suc n) = [n] [w] cons (suc z) w.
gv : v (suc z) = pad z vn.
