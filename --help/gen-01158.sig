%% random signature, 13 declarations
peano : type.
o : peano.
s : peano -> peano.
c : peano = s (s (s o)).
f : peano -> peano = [b] s b.   %% comment
list : peano -> type.
vnil : list o.
cons : {n : peano} peano -> list n -> list (s n).
pair : list (s o) = cons o o vnil.
cat : {m : peano} {j : peano} {k : peano} list m -> list j -> list k -> type. cat/n : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons _ X V) W (cons _ X U).
apd : cat (s (s o)) o (s (s o)) (cons _ (s o) (cons _ (s (s o)) vnil)) vnil (cons _ (s o) (cons _ (s (s o)) vnil)) = cat/cons (cat/cons cat/n).
