%% random signature, 10 declarations
peano : type.
z : peano.
s : peano -> peano.
two : peano = s (s (s (s z))). two2 : peano = s (s z).
add : peano -> peano = [y] s (s (s y)).
dbl : peano -> peano = [v] s (s (s v)).
f : peano -> peano -> peano = [x] [b] x.
def : peano = z.
g : peano -> peano = [w] def.
