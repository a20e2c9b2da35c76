num : type.
z : num.
ns : num -> num.
same : num -> num -> type.
same/refl : {m : num} same m m.
eq1 : same (ns z) (ns z) = same/refl _.
