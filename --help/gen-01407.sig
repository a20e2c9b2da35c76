%% random signature, 13 declarations
num : type.
z : num.
succ : num -> num. m : num = succ (succ (succ (succ z))).
inc : num -> num = [w] succ (succ (succ w)).
id : num -> num -> type.
rf : id N N.   %% comment
e : id (succ z) (succ z) = rf.
e2 : unknownname (inc z) (succ (succ (succ z))) = rf.
tree : type. leaf : tree -> tree -> tree.
tt : num -> num -> tree.
h : tree -> num -> num = [x] [x] x.   %% comment
