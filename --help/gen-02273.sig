num : type.
z : num.
ns : num -> num.
one : num = ns (ns (ns z)).
three : num = ns (ns (ns z)).
m : num = three.
plus2 : num -> num = [v] ns v.
color : type.
tt : color -> num -> color.
leaf : color -> color -> color.
g : color -> color = [a] tt a (ns z). 