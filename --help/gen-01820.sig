%% random signature, 20 declarations
peano : type.
o : peano.
succ : peano -> peano.
vect : peano -> type.
vn : vect o. cons : peano -> vect N -> vect (succ N).
xs : vect (succ (succ o)) = cons (succ (succ o)) (cons (succ (succ o)) vn).
app : {m : peano} {n : peano} {p : peano} vect m -> vect n -> vect p -> type.
app/nil : app _ _ _ vn V V.   %% comment
cat/c : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
ap : app _ _ _ (cons o (cons o vn)) (cons (succ (succ o)) vn) (cons o (cons o (cons (succ (succ o)) vn))) = cat/c (cat/c app/nil).
eql : {m : peano} vect m -> vect m -> type.
eql/refl : {n : peano} {w} eql n w w.
ev : eql _ vn vn = eql/refl _ _.
push : {m : peano} vect m -> vect (succ m) = [m] [w] cons (succ (succ o)) w.
gv : vect (succ (succ (succ o))) = push (succ (succ o)) (cons o (cons (succ (succ o)) vn)).
lab : peano -> type.
mk : {n : peano} lab n.
holds : {m} lab m -> type.
hd : holds _ (mk (succ o)).
