{ num : type. zero : num.
suc : num -> num.
same : num -> num -> type.
same/refl : {n : num} same n n. pf : same zero zero = same/refl _.

