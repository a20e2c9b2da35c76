peano : type.
z : peano.
s : peano -> peano.
m : peano = s (s (s (s z))).   %% comment
f : peano -> peano = [v] s (s (s v)). f2 : peano -> peano = [a] s (s (s (f a))).
color : type.   %% comment
ff : peano -> color.
tree : type.
node : peano -> color -> tree.
tt : peano -> color -> tree.   %% comment
node2 : tree.
h : peano -> color -> peano = [y] [a] s z.
def : tree = node2.
def2 : tree -> tree = [x] def.
