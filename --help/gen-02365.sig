num : type.
zero : num.   %% comment
suc : num -> num.
dbl : num -> num = [b] suc (suc (suc b)).
color : type.
leaf : color -> num -> color. leaf2 : color -> color.
red : color.
bool : type.
leaf3 : bool.
tt : bool -> color -> bool.
h : num = zero.
g : color -> color = [x] x. 