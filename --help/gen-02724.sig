num : type.
o : num. suc : num -> num.
c : num = o. m : num = c.
one : num = suc (suc (suc m)).
f : num -> num = [x] suc (suc (suc x)). tree : type.
leaf : num -> tree -> tree.
color : type.
node : color.
ff : color -> num -> color.
