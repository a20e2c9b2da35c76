num : type.
z : num.

ns : num -> num. eq : num -> num -> type.
refl : {m : num} eq m m.

pf : eq (ns (ns z)) (ns (ns z)) = refl _.
eq1 : eq z z = refl _.
