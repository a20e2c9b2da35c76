peano : type.
zero : peano.
ns : peano -> peano.
add : peano -> peano = [v] ns (ns v).
add2 : peano -> peano = [a] ns (ns (ns a)).
colist : cotype.

sc : peano -> colist -> colist.
evens : colist = evens2.   %% comment
evens2 : colist = b.
b : colist = sc (ns zero) a.
a : colist = sc zero evens.   %% comment
omega : peano = ns omega.
same : peano -> peano -> type.   %% comment
same/refl : {n : peano} same n n.
eq1 : same zero zero = same/refl zero.
is : peano -> type.
pc : is (ns (ns zero)).
pq : is (ns (ns zero)) = pc.
