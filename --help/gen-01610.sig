num : type.
zero : num.

s : num -> num.
three : num = s (s zero).
two : num = s (s zero).
c : num = s two. f : num -> num = [x] s (s x).
plus2 : num -> num = [a] s (s a).
vec : num -> type.
vn : vec zero.
cons : {n} num -> vec n -> vec (s n).
xs : vec (f (s zero)) = cons _ zero (cons (s zero) zero (cons zero (s zero) vn)).
w : vec two = cons (s zero) zero (cons _ (s (s zero)) vn).
append : {i : num} {j : num} {k : num} vec i -> vec j -> vec k -> type.
an : append zero N N vn V V.
ac : append M N P V W U -> append (s M) N (s P) (cons _ X V) W (cons _ X U).
ap : append _ _ _ vn vn (cons _ zero vn) = an.
pad : {m : num} vec m -> vec (s m) = [m] [v] cons _ (s (s zero)) v.

gv : vec (s zero) = pad zero vn.
tag : num -> type. tagged : {n} tag n.
use : {y} tag y -> type.
ok1 : use _ (tagged (s zero)).
tree : type.
ff : tree -> tree -> tree.
tt : tree -> tree.
red : tree.
h : num -> tree -> tree = [x] [y] y.
f2 : num -> tree -> num = [b] [y] s (s zero).   %% comment
g : num = zero.
k : tree -> num -> tree = [a] [b] zero. 