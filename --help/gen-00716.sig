peano : type.
zero : peano.
s : peano -> peano.
tree : type.
ff : tree. color : type.

ff2 : color.
node : color -> color.
red : tree -> peano -> color.
f : peano -> color = [a] ff2.
g : peano = s zero.
g2 : peano -> tree = [w] red ff zero.
