peano : type.   %% comment
zero : peano.
suc : peano -> peano.
one : peano = suc zero.   %% comment
k : peano = suc (suc (suc (suc zero))).

c : peano = zero.
dbl : peano -> peano = [w] suc (suc w).
list : peano -> type.
nil : list zero.
cons : peano -> list N' -> list (suc N').
ys : list (suc (suc (suc zero))) = cons c (cons (suc (suc c)) (cons (suc (suc zero)) nil)).

ys2 : list c = nil.
seq : cotype.
cons2 : peano -> seq -> seq. zeros : seq = b.
b : seq = cons2 c zeros.
c : peano = zero.
count : peano -> seq = [n] cons2 n (count (suc n)).
tag : peano -> type.
mk : {x : peano} tag x.
chk : {m} tag m -> type. hd : chk _ (mk (suc (suc zero))).
unsolved : tag _.
