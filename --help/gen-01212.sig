%% random signature, 6 declarations
peano : type.
o : peano.
s : peano -> peano.

color : type.

tt : color -> color -> color.
k : peano = o.
