%% random signature, 9 declarations
num : type.
z : num. s : num -> num.
bool : type.

tt : num -> bool. leaf : num -> num -> bool.
node : bool -> bool -> bool.
bool2 : type.
leaf2 : bool2 -> num -> bool2.
