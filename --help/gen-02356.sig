peano : type.
o : peano. s : peano -> peano.
list : peano -> type.
nil : list o.
vc : peano -> list N -> list (s N).
ys : list (s o) = vc o nil.
ys2 : list (s (s o)) = vc (s o) (vc (s o) nil).
app : {m : peano} {n : peano} {k : peano} list m -> list n -> list k -> type.
cat/n : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
apd : app _ _ _ (vc (s o) (vc o nil)) nil (vc (s o) (vc o (vc o nil))) = cat/c (cat/c cat/n).
push : {n : peano} list n -> list (s n) = [n] [w] vc (s (s o)) w.
gv : list (s o) = push o nil. impl : peano -> type.
impl2 : impl N = impl2.
