num : type.
o : num.
s : num -> num.
three : num = s (s (s o)).
str : cotype.
cons : num -> str -> str.
zeros : str = cons (s (s o)) ones.
ones : str = cons (s o) (cons (s (s o)) ones2).
ones2 : str = zeros.
odds : str = cons o (cons (s o) odds2).
odds2 : str = cons o b. b : str = cons o odds.
odds3 : str = cons (s (s o)) (cons (s o) odds3).
from : num -> str = [m] cons m (from (s m)).   %% comment
same : num -> num -> type.
same/refl : same N N.
e : same (s (s (s o))) three = same/refl.

pf : same o o = same/refl.
q : same o o = same/refl.
p : num -> type.
pc : p (s o).

isd : p (s o) = pc.
lab : num -> type.
lbl : {n} lab n.
chk : {y} lab y -> type. used : chk _ (lbl three). hx : lab _.
