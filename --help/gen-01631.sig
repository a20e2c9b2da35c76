%% random signature, 25 declarations
nat : type. z : nat.
suc : nat -> nat. add : nat -> nat -> nat -> type. pz : {n} add z n n.
ps : {m : nat} {n : nat} {p : nat} add m n p -> add (suc m) n (suc p).
pf : add (suc z) (suc (suc (suc z))) (suc (suc (suc (suc z)))) = ps _ _ _ (pz (suc (suc (suc z)))).
list : nat -> type.
vnil : list z. cons : nat -> list N -> list (suc N).
ys : list (suc z) = cons (suc z) vnil.
xs : list (suc z) = vnil.
cat : {i : nat} {j : nat} {p : nat} list i -> list j -> list p -> type.
cat/nil : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
cat1 : cat _ _ _ (cons z (cons z vnil)) vnil (cons z (cons z vnil)) = cat/cons (cat/cons cat/nil).
same : {m : nat} list m -> list m -> type.
eqv/r : {n : nat} {v} same n v v.
ev : same _ (cons (suc z) (cons (suc z) vnil)) (cons (suc z) (cons (suc z) vnil)) = eqv/r _ _.
grow : {n : nat} list n -> list (suc n) = [n] [v] cons (suc z) v.
gv : list (suc (suc (suc z))) = grow (suc (suc z)) (cons z (cons (suc z) vnil)).
tag : nat -> type.
mk : {n} tag n.
holds : {m} tag m -> type. hd : holds _ (mk z).
