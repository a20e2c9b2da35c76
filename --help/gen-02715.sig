peano : type.
z : peano.
s : peano -> peano.
dbl : peano -> peano = [v] s v.
add : peano -> peano = [a] s a.
h : peano -> peano = [a] z. k : peano = s (s z).
def : peano = z.
