num : type.
o : num.
s : num -> num.

eq : num -> num -> type.
refl : {n : num} eq n n.
pf : eq (s (s (s (s o)))) (s (s (s (s o)))) = refl (s (s (s (s o)))).
