%% random signature, 15 declarations
num : type.
o : num.
succ : num -> num.
plus : num -> num -> num -> type.
plus_z : plus o N N.
plus/s : plus M N Px -> plus (succ M) N (succ Px).
pf : plus (succ o) (succ (succ o)) (succ (succ (succ o))) = plus/s plus_z.
d : plus o o o = plus_z. dbl : num -> num -> type.
di : plus N N M2 -> dbl N M2.
db : dbl (succ (succ (succ o))) (succ (succ (succ (succ (succ (succ o)))))) = di (plus/s (plus/s (plus/s plus_z))).
g : num = o.
f : num -> num = [b] g.   %% comment
f2 : num -> num -> num = [b] [y] b.
k : num -> num = [a] a.
