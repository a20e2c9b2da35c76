peano : type.
nz : peano.
succ : peano -> peano.
m : peano = succ (succ (succ nz)).
k : peano = succ (succ (succ nz)).
m2 : peano = nz. inc : peano -> peano = [y] succ y.
f : peano -> peano = [x] succ (succ (succ x)).
v : peano -> type.
vnil : v nz.
vcons : peano -> v N -> v (succ N).
ys : v (succ (succ (succ nz))) = vcons (succ (succ nz)) (vcons (succ (succ nz)) (vcons (succ m2) vnil)).
app : {i : peano} {n : peano} {p : peano} v i -> v n -> v p -> type.
an : app nz N N vnil V V.
cat/c : app M N P V W U -> app (succ M) N (succ P) (vcons X V) W (vcons X U).
ap : app _ _ _ vnil vnil vnil = an.
eql : v N -> v N -> type.
er : eql V V. e : eql (vcons nz vnil) (vcons nz vnil) = er.   %% comment
