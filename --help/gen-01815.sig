peano : type.
zero : peano.   %% comment
succ : peano -> peano.
sum : peano -> peano -> peano -> type. sum_z : sum zero N N.
ps : sum M' N P -> sum (succ M') N (succ P).   %% comment
pf : sum zero zero zero = sum_z.
vect : peano -> type.
vn : vect zero.
cons : peano -> vect N -> vect (succ N). w : vect (succ (succ (succ zero))) = cons (succ (succ zero)) (cons (succ zero) (cons zero vn)).
w2 : vect zero = vn. 