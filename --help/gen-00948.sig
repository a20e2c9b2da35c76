peano : type.
o : peano. suc : peano -> peano.
m : peano = suc (suc (suc o)).
m2 : peano = suc o.
two : peano = o.
f : peano -> peano = [a] suc (suc (suc a)).   %% comment
dbl : peano -> peano = [b] suc (suc (suc (f b))).

pl : peano -> peano -> peano -> type.
pl_z : {n : peano} pl o n n.
ps : {m : peano} {n : peano} {p : peano} pl m n p -> pl (suc m) n (suc p).   %% comment
d : pl (suc o) (suc (suc o)) (suc (suc (suc two))) = ps _ _ _ (pl_z _).
dbl2 : peano -> peano -> type.
di : pl N N M -> dbl2 N M. db : dbl2 (suc (suc o)) (suc (suc (suc (suc o)))) = di (ps _ _ _ (ps o (suc (suc o)) (suc (suc o)) (pl_z _))).

list : peano -> type.
vnil : list o.
cons : peano -> list N1 -> list (suc N1).
w : list two = vnil.
cat : {i : peano} {n : peano} {p : peano} list i -> list n -> list p -> type.
cat/n : cat _ _ _ vnil V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).

cat1 : cat (suc (suc two)) two (suc m2) (cons (suc o) (cons o vnil)) vnil (cons (suc o) (cons o vnil)) = cat/c (cat/c cat/n).
eql : {n : peano} list n -> list n -> type.
eql/refl : {n : peano} {v} eql n v v.
ev : eql (suc o) (cons two vnil) (cons two vnil) = eql/refl _ _.
color : type.
mk : color.
f2 : color = mk.   %% comment
f3 : peano -> peano -> peano = [x] [x] o. k : peano -> color -> peano = [b] [b] o. 