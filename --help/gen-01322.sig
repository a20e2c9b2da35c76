%% random signature, 23 declarations
peano : type.
z : peano.   %% comment
succ : peano -> peano.
vect : peano -> type.   %% comment
nil : vect z.
cons : peano -> vect N -> vect (succ N).
xs : vect (succ z) = cons z nil.

cat : {i : peano} {n : peano} {k : peano} vect i -> vect n -> vect k -> type.
cat/n : cat z N N nil V V.
cat/cons : cat M N P V W U -> cat (succ M) N (succ P) (cons X V) W (cons X U).
ap : cat _ _ _ nil (cons z (cons (succ (succ z)) nil)) (cons z (cons (succ (succ z)) nil)) = cat/n.   %% comment
colist : cotype.
sc : peano -> colist -> colist.
a : colist = sc (succ (succ z)) (sc (succ z) a).
ones : colist = sc z zeros.
zeros : colist = sc (succ (succ z)) (sc (succ z) b).
b : colist = ones.
odds : colist = sc z odds.
up : peano -> colist = [n] sc n (up (succ n)).   %% comment
all : colist = up z.
wrap : colist -> colist = [v] sc z v.
h : colist = wrap h.
omega : peano = succ omega.
