num : type.
o : num.
succ : num -> num.
g : num -> num -> num = [y] [a] y.
h : num = succ o.   %% comment
g2 : num = o.
