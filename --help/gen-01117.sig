peano : type.
zero : peano.
s : peano -> peano.
two : peano = s zero.
f : peano -> peano = [a] s a.   %% comment
f2 : peano -> peano = [w] s (s (s (f w))).
v : peano -> type.

nil : v zero.
cons : peano -> v N -> v (s N).
ys : v (s two) = cons (f two) nil.

ys2 : v zero = nil.
app : {i : peano} {n : peano} {p : peano} v i -> v n -> v p -> type.
an : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
apd : app _ _ _ nil nil (cons (s zero) nil) = an.
eql : {m : peano} v m -> v m -> type.
er : {n : peano} {w} eql n w w.
e : eql _ (cons (s (s zero)) (cons two nil)) (cons (s (s zero)) (cons two nil)) = er _ _.
lab : peano -> type.
tagged : {x} lab x.
chk : {y} lab y -> type. ok1 : chk _ (tagged (s (s (s zero)))).
def : peano -> peano = [y] y.
k : peano -> peano -> peano = [a] [w] a.
g : peano = s (k zero zero) zero.
