num : type.
nz : num. succ : num -> num. eq : num -> num -> type.
refl : eq N N.
eq1 : eq nz nz = refl.
k : num -> num = [y] y.
f : num = k nz.
def : num -> num -> num = [x] [w] nz.   %% comment
k2 : num -> num -> num = [w] [y] nz. 