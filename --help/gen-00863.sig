num : type.
o : num.
succ : num -> num.
id : num -> num -> type.
refl : id N N.
q : id (succ o) (succ (succ (succ o))) = refl.
e : id (succ (succ (succ o))) (succ (succ (succ o))) = refl.
eq1 : id o o = refl.
tag : num -> type.
mk : {n} tag n.
holds : {m} tag m -> type.

hd : holds _ (mk (succ (succ o))). color : type.
red : color.
def : color = red.
k : num -> num -> num = [x : num] [a] o.

k2 : num -> num -> num = [w] [w] w. h : num = k2 o o.
