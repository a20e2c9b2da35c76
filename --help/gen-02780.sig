%% random signature, 9 declarations
num : type.
z : num.

succ : num -> num.
bool : type.

leaf : bool.
ff : bool.
h : num -> num = [b] b.
g : num -> bool = [b] ff.
f : num -> bool = [y] h z.
