peano : type.

o : peano.
suc : peano -> peano. one : peano = suc (suc (suc o)).
one2 : peano = suc (suc o).
c : peano = o.
add : peano -> peano = [b] suc b.
add2 : peano -> peano = [b] suc b.   %% comment
eq : peano -> peano -> type.
refl : {n : peano} eq n n.

e : eq (suc (suc (suc c))) one2 = refl _.
e2 : eq (suc c) (suc c) = refl (suc o).
