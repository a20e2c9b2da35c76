%% random signature, 15 declarations
peano : type. o : peano.
succ : peano -> peano.
v : peano -> type.
vn : v o.
cons : peano -> v N2 -> v (succ N2).
xs : v (succ (succ (succ o))) = cons (succ o) (cons o (cons (succ (succ o)) vn)). ys : v (succ (succ (succ o))) = cons o (cons o (cons (succ (succ o)) vn)).   %% comment
cat : {i : peano} {j : peano} {p : peano} v i -> v j -> v p -> type.
an : cat _ _ _ vn V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
apd : cat (succ o) (succ (succ o)) (succ (succ (succ o))) (cons (succ (succ o)) vn) (cons (succ o) (cons (succ (succ o)) vn)) (cons (succ (succ o)) (cons (succ o) (cons (succ (succ o)) vn))) = cat/cons an.

eql : v N -> v N -> type.
eqv/r : {n : peano} {w} eql w w.
eq1 : eql (cons (succ (succ o)) vn) (cons (succ (succ o)) vn) = eqv/r _ _.
