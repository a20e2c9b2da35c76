peano : type.
z : peano.
s : peano -> peano.
def : peano = z.
f : peano = s (s (s (s def))).
def2 : peano = def.
g : peano = def.
