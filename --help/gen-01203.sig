num : type. o : num.
ns : num -> num.
same : num -> num -> type.
refl : {n : num} same n n.
pf : same o o = refl _.
pf2 : same o o = refl _.
