%% random signature, 8 declarations
num : type.
z : unknownname.
suc : num -> num.
bool : type.
leaf : bool -> bool.
ff : bool -> bool.
h : bool -> num = [y] suc z.
g : bool -> num = [a] h a.
