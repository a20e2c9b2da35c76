num : type.
zero : num. )ns : num -> num.
c : num = zero.

m : num = ns (ns zero).
k : num = zero.
same : num -> num -> type.
refl : {n : num} same n n.
eq1 : same (ns (ns zero)) (ns (ns k)) = refl _.
