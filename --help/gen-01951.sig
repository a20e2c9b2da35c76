peano : type.
nz : peano. s : peano -> peano.
three : peano = s (s (s (s nz))).
c : peano = s (s nz).
color : type.
leaf : color.

ff : color -> color.
def : color -> color = [b] b.
