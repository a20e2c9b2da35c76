num : type.
nz : num.
succ : num -> num. vect : num -> type.
vnil : vect nz.
cons : {n} num -> vect n -> vect (succ n).
w : vect (succ (succ nz)) = cons _ (succ nz) (cons _ (succ nz) vnil).
pair : vect (succ (succ nz)) = cons _ (succ (succ nz)) (cons _ (succ nz) vnil). cat : {i : num} {n : num} {p : num} vect i -> vect n -> vect p -> type.
an : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons _ X V) W (cons _ X U).
cat1 : cat _ _ _ vnil (cons _ (succ nz) vnil) (cons _ (succ nz) vnil) = an.
push :: {n : num} vect n -> vect (succ n) = [n] [v] cons _ (succ nz) v.
gv : vect (succ nz) = push nz vnil. eq : num -> num -> type.
rf : {m : num} eq m m.
e : eq (succ (succ (succ nz))) (succ (succ (succ nz))) = rf (succ (succ (succ nz))).
