num : type.
z : num.
succ : num -> num.
m : num = succ (succ z).
two : num = succ m.
f : num -> num = [v] succ v.
vec : num -> type.
nil : vec z.
vc : num -> vec N -> vec (succ N).
ys : vec (succ (succ (succ z))) = vc (succ z) (vc (succ z) (vc z nil)).

cat : {i : num} {n : num} {p : num} vec i -> vec n -> vec p -> type. an : cat z N N nil V V.
cat/cons : cat M N P V W U -> cat (succ M) N (succ P) (vc X V) W (vc X U).
apd : cat z (succ z) (succ z) nil (vc z nil) (vc z nil) = an. pad : {n : num} vec n -> vec (succ n) = [n] [v] vc (succ z) v.
p1 : vec (succ (succ (succ z))) = pad (succ (succ z)) (vc (succ z) (vc (succ z) nil)).
colist : cotype.
sc : num -> colist -> colist.
odds : colist = sc z odds.

up : num -> colist = [x] sc x (up (succ x)).
