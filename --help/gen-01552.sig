%% random signature, 24 declarations
nn : type.
z : nn. suc : nn -> nn.
inc : nn -> nn = [b] suc (suc (suc b)).
plus2 : nn -> nn = [a] suc (suc (suc a)).
list : nn -> type.
nil : list z.
cons : nn -> list N' -> list (suc N').
pair : list (suc (suc (suc z))) = cons (suc (suc z)) (cons (suc (suc z)) (cons (suc z) nil)).

xs : list (suc z) = cons z nil.
append : {m : nn} {j : nn} {p : nn} list m -> list j -> list p -> type.
an : append z N N nil V V.
append/cons : append M N P V W U -> append (suc M) N (suc P) (cons X V) W (cons X U).
cat1 : append (suc z) z (suc z) (cons (suc (suc z)) nil) nil (cons (suc (suc z)) nil) = append/cons an.
pad : {n : nn} list n -> list (suc n) = [n] [w] cons (suc (suc z)) w.
p1 : list (suc z) = pad z nil.

seq : cotype.
sc : nn -> seq -> seq.
st : seq = st.
a : seq = sc z odds.
odds : seq = sc (suc (suc z)) a.
b : seq = b2.
b2 : seq = sc (suc (suc z)) b.
bad : nn = suc bad.
