num : type.
nz : num.
s : num -> num.
add : num -> num = [x] s x.   %% comment
str : cotype. cons : num -> str -> str.
b : str = evens.
evens : str = cons (s (s nz)) b.
iter : num -> str = [n] cons n (iter (s n)).
from0 : str = iter nz.
