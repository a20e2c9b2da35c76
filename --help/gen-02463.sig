nat : type.
o : nat.
suc : nat -> nat.
plus : nat -> nat -> nat -> type.   %% comment
plus_z : plus o N N.
ps : plus M N P -> plus (suc M) N (suc P).
d : plus (suc (suc (suc o))) o (suc (suc (suc o))) = ps (ps (ps plus_z)). der : plus (suc (suc (suc o))) (suc o) (suc (suc (suc (suc o)))) = ps (ps (ps plus_z)).
dbl : nat -> nat -> type.
dbl/i : plus N N M -> dbl N M.
db : dbl (suc o) (suc (suc o)) = dbl/i (ps plus_z).
list : nat -> type.
vn : list o.
cons : nat -> list N -> list (suc N).
pair : list (suc o) = cons o vn.
ys : list (suc (suc o)) = cons (suc (suc o)) (cons (suc o) vn).
app : list M -> list N -> list P -> type.
app/nil : app vn V V. cat/c : app V W U -> app (cons X V) W (cons X U). apd : app (cons o vn) vn (cons o vn) = cat/c app/nil.
eql : list N -> list N -> type.
eqv/r : {n : nat} {v} eql v v.
eq1 : eql (cons (suc (suc o)) (cons (suc (suc o)) vn)) (cons (suc (suc o)) (cons (suc (suc o)) vn)) = eqv/r _ _.
push : {n : nat} list n -> list (suc n) = [n] [v] cons (suc o) v. gv : list (suc (suc (suc o))) = push (suc (suc o)) (cons o (cons (suc (suc o)) vn)).
