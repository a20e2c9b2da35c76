num : type.
zero : num.   %% comment
suc : num -> num.
dbl : num -> num = [x] suc (suc x). plus2 : num -> num = [b] suc (suc (dbl b)).
vect : num -> type.
nil : vect zero.
vc : num -> vect N -> vect (suc N). pair : vect (dbl zero) = vc zero (vc (suc (suc zero)) nil).
ys : vect (dbl zero) = vc (suc zero) (vc (suc (suc zero)) nil).
