nn : type.
zero : nn.
succ : nn -> nn.
vec : nn -> type.
vn : vec zero.
cons : nn -> vec N -> vec (succ N).
xs : vec (succ (succ zero)) = cons (succ zero) (cons zero vn).
w : vec (succ (succ zero)) = cons (succ (succ zero)) (cons zero vn).
cat : {i : nn} {n : nn} {k : nn} vec i -> vec n -> vec k -> type. cat/nil : cat zero N N vn V V.
cat/c : cat M N P V W U -> cat (succ M) N (succ P) (cons X V) W (cons X U).
cat1 : cat (succ zero) zero (succ zero) (cons (succ (succ zero)) vn) vn (cons (succ (succ zero)) vn) = cat/c cat/nil.
eqv : vec N -> vec N -> type.
eqv/refl : eqv V V.
eq1 : eqv (cons zero (cons (succ (succ zero)) vn)) (cons zero (cons (succ (succ zero)) vn)) = eqv/refl.
seq : cotype.

scons : nn -> seq -> seq.
evens : seq = ones.
ones : seq = b.
b : seq = evens2.
evens2 : seq = scons (succ zero) evens.

evens3 : seq = evens4.
evens4 : seq = scons (succ zero) (scons (succ zero) evens3).
