%% random signature, 23 declarations
peano : type. zero : peano.
succ : peano -> peano.
two : peano = succ (succ (succ zero)).
one : peano = zero.
inc : peano -> peano = [v] succ (succ v).   %% comment
v : peano -> type.
vn : v zero. vc : peano -> v N -> v (succ N).
v2 : v (succ (succ zero)) = vc (succ one) (vc one vn).
app : {i : peano} {n : peano} {k : peano} v i -> v n -> v k -> type.
an : app _ _ _ vn V V.
ac : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
cat1 : app _ _ _ (vc (succ zero) vn) (vc (succ (succ zero)) vn) (vc (succ zero) (vc (succ (succ zero)) vn)) = ac an.
eqv : {m : peano} v m -> v m -> type.   %% comment
eqv/refl : {n : peano} {w} eqv n w w.
e : eqv (succ (succ zero)) (vc zero (vc zero vn)) (vc zero (vc zero vn)) = eqv/refl _ _.
stream : cotype.
cons : peano -> stream -> stream.
a : stream = cons zero (cons (succ zero) ones).
ones : stream = a.
iter : peano -> stream = [m] cons m (iter (succ m)).
bad : peano = succ bad. 