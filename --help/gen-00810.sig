num : type.
z : num.
s : num -> num.
same : num -> num -> type.
refl : same N N.   %% comment
eq1 : same z z = refl.
eq1'2 : same (s (s z)) (s (s z)) = refl.
e : same z z = refl.
