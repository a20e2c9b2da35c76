peano : type.
nz : peano. suc : peano -> peano.
one : peano = suc (suc nz).
three : peano = one.
inc : peano -> peano = [b] suc b. color : type.
leaf : peano -> peano -> color.
tt : color -> color -> color. color2 : type.
ff : peano -> color2.
red : color2 -> color2. k : color2 = red (red (ff (suc nz))).
def : color = tt (tt (tt (leaf nz nz) (leaf nz nz)) (tt (leaf nz nz) (tt (leaf nz nz) (leaf nz nz)))) (leaf (suc (suc nz)) nz).
