peano : type.
o : peano.
succ : peano -> peano.
v : peano -> type.
vn : v o.
cons : peano -> v N -> v (succ N).
v2 : v o = vn.
ys : v (succ (succ (succ o))) = cons o (cons o (cons (succ (succ o)) vn)).
app : {m : peano} {j : peano} {p : peano} v m -> v j -> v p -> type.
an : app o N N vn V V. ac : app M N P V W U -> app (succ M) N (succ P) (cons X V) W (cons X U).
apd : app (succ o) o (succ o) (cons (succ o) vn) vn (cons (succ o) vn) = ac an.
same : {m : peano} v m -> v m -> type.
eqv/r : {n : peano} {w} same n w w.
e : same o vn vn = eqv/r _ _. tree : type.
red : peano -> peano -> tree.
node : peano -> peano -> tree.
ff : tree.
color : type.
red2 : color.
h : tree = ff.
f : peano -> color -> color = [x] [y] y.
k : peano -> tree -> tree = [a] [a] node o o.
f2 : color -> tree -> peano = [x] [b] o.
