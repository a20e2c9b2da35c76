%% random signature, 31 declarations
peano : type.
z : peano.
s : peano -> peano.
k : peano = s (s z).
k2 : peano = s z.
one : peano = s (s z).
inc : peano -> peano = [a] s (s a).
add : peano -> peano = [x] s (s x).
vec : peano -> type.
nil : vec z. vc : peano -> vec N -> vec (s N).
xs : vec (inc z) = vc (s (s z)) (vc k2 nil).
xs2 : vec (s z) = vc (s (s z)) nil.
append : vec M -> vec N -> vec P1 -> type.   %% comment
cat/n : append nil V V.
append/cons : append V W U -> append (vc X V) W (vc X U).
apd : append (vc (s (s z)) (vc (s z) nil)) nil (vc (s (s z)) (vc (s z) nil)) = append/cons (append/cons cat/n).
same : {n : peano} vec n -> vec n -> type.
eqv/r : {n : peano} {w} same n w w.
e : same _ nil nil = eqv/r _ _.
push : {m : peano} vec m -> vec (s m) = [m] [v] vc (s (s z)) v.
p1 : vec (s z) = push z nil.
id : peano -> peano -> type.
refl : id N N.
e2 : id k (s (s z)) = refl.
pf : id z z = refl. pf2 : id z z = refl.
mark : peano -> type. tagged : {n} mark n.
chk : {y} mark y -> type.
hd : chk _ (tagged (s (s (s z)))).
