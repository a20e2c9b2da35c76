%% random signature, 12 declarations
num : type.
zero : num.
suc : num -> num.
vect : num -> type.
vnil : vect zero.
vcons : num -> vect N -> vect (suc N).
v : vect (suc (suc (suc zero))) = vcons (suc (suc zero)) (vcons (suc (suc zero)) (vcons zero vnil)).
w : vect (suc (suc zero)) = vcons (suc (suc zero)) (vcons (suc zero) vnil).
tree : type.
mk : tree.
g : num -> num = [a] mk.
f : num = suc (g zero).
