num : type.
z : num. s : num -> num. two : num = z.
three : num = s z.
k : num = s z.
inc : num -> num = [x] s (s x).
inc2 : num -> num = [a] s a. pl : num -> num -> num -> type.
pl/z : pl z N N.
pl_s : pl M N P -> pl (s M) N (s P). sum : pl (s z) (s (s (s z))) (s (s (s (s z)))) = pl_s pl/z. double : num -> num -> type.
twice/i : pl Nx Nx M -> double Nx M. d2 : double z two = twice/i pl/z.
id : num -> num -> type.
id/refl : {m : num} id m m.

eq1 : id z z = id/refl _.
e : id z two = id/refl _.
pf : id k (s unknownname) = id/refl (s z).
is : num -> type.
pp : is two.
pd : is z = pp. 