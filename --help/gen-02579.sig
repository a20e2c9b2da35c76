peano : type. nz : peano.
s : peano -> peano.

c : peano = s (s (s (s nz))).
id : peano -> peano -> type.
rf : {m : peano} id m m. e : id (s (s (s (s nz)))) c = rf _.
