%% random signature, 8 declarations
num : type.
z : num.
suc : num -> num.
v : num -> type.
vnil : v z.
vcons : {m : num} {_ : num} v m -> v (suc m).
w : v (suc z) = vcons _ z vnil.
pair : v z = vnil. 