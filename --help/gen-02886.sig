peano : type. z : peano. ns : peano -> peano.
k : peano -> peano -> peano = [y] [y] z.
