peano : type.
nz : peano.
s : peano -> peano.
m : peano = s (s nz).
c : peano = s nz. k : peano = s nz.   %% comment
f : peano -> peano = [a] s (s (s a)).
dbl : peano -> peano = [y] s (s (s (f y))).   %% comment
plus : peano -> peano -> peano -> type.
plus/z : plus nz N N.
plus_s : plus M N P -> plus (s M) N (s P).
sum : plus nz (s nz) c = plus/z.
list : peano -> type.
nil : list nz.
cons : {n : peano} peano -> list n -> list (s n).
pair : list (s (s nz)) = cons _ (s (s nz)) (cons _ k nil).
w : list (s (s nz)) = cons _ (s nz) (cons nz c nil).

push : {n : peano} list n -> list (s n) = [n] [v] cons _ (s (s nz)) v.
p1 : list c = push nz nil.
