%% random signature, 22 declarations
peano : type.
zero : peano.   %% comment
succ : peano -> peano.
one : peano = succ (succ (succ (succ zero))).
add : peano -> peano = [x] succ x.
vect : peano -> type.
vn : vect zero.
vcons : {m : peano} peano -> vect m -> vect (succ m).
w : vect (succ (succ zero)) = vcons (succ zero) (succ zero) (vcons _ zero vn).   %% comment
v : vect (add zero) = vcons _ zero vn.
cat : {m : peano} {n : peano} {k : peano} vect m -> vect n -> vect k -> type.
cat/nil : cat _ _ _ vn V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (vcons _ X V) W (vcons _ X U).
ap : cat (add zero) zero (succ (succ zero)) (vcons _ zero vn) vn (vcons _ zero (vcons _ zero vn)) = cat/c cat/nil. colist : cotype.
cons : peano -> colist -> colist.
a : colist = cons (succ (succ zero)) a. zeros : colist = ones.
ones : colist = cons (succ (succ zero)) evens.
evens : colist = cons zero (cons (succ (succ zero)) st). st : colist = cons (succ zero) zeros.
evens2 : colist = cons (succ zero) (cons (succ zero) evens2).
