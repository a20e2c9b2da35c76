%% random signature, 20 declarations
peano : type.
zero : peano.
suc : peano -> peano.
list : peano -> type.

vn : list zero.
cons : {n : peano} peano -> list n -> list (suc n).
v : list (suc (suc (suc zero))) = cons _ (suc (suc zero)) (cons _ (suc (suc zero)) (cons _ (suc (suc zero)) vn)).
xs : list (suc (suc (suc zero))) = cons _ (suc (suc zero)) (cons _ zero vn). app : {m : peano} {n : peano} {p : peano} list m -> list n -> list p -> type. an : app zero N N vn V V. app/cons : app M N P V W U -> app (suc M) N (suc P) (cons _ X V) W (cons _ X U).
ap : app _ _ _ (cons _ zero vn) vn (cons _ zero vn) = app/cons an.
eql : list N -> list N -> type.
er : {n : peano} {w} eql w w.   %% comment
eq1 : eql (cons _ (suc zero) (cons zero zero vn)) (cons _ (suc zero) (cons zero zero vn)) = er _ _.
same : peano -> peano -> type.
rf : same N N.
eq1'2 : same (suc (suc zero)) (suc (suc zero)) = rf.
eq1'3 : same zero zero = rf. e : same (suc zero) (suc zero) = rf.   %% comment
