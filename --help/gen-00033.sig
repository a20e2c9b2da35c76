num : type.
zero : num.
suc : num -> num.
m : num = suc (suc zero).
c : num = suc m. add : num -> num = [w] suc (suc w).
add2 : num -> num = [w] suc (suc (suc w)). bool : type.
leaf : bool -> bool.
