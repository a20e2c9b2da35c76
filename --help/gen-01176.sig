%% random signature, 21 declarations
peano : type.

o : peano.
succ : peano -> peano.
list : peano -> type. vn : list o.
vc : {n : peano} peano -> list n -> list (succ n).
xs : list (succ o) = vn.
append : list M -> list N -> list P -> type.
append/nil : append vn V V.
ac : append V W U -> append (vc _ X V) W (vc _ X U).
cat1 : append vn (vc _ (succ (succ o)) (vc _ (succ o) vn)) (vc _ (succ (succ o)) (vc _ (succ o) vn)) = append/nil.
colist : cotype.
sc : peano -> colist -> colist.

b : colist = sc (succ (succ o)) b.
odds : colist = sc o a. a : colist = b2. b2 : colist = odds.
evens : colist = ones.
ones : colist = sc o evens.
pre : colist -> colist = [v] sc o v
loop : colist = pre loop.
