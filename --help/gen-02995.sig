%% random signature, 15 declarations
peano : type.   %% comment
o : peano.
succ : peano -> peano.
eq : peano -> peano -> type. rf : {n : peano} eq n n. q : eq o (succ o) = rf o.
eq1 : eq (succ (succ o)) (succ (succ o)) = rf _.
tree : type.
tt : tree.
ff : peano -> tree -> tree. color : type.
mk : peano -> color. node : tree -> color.
g : peano -> tree -> tree = [b] [w] tt. k : color -> tree -> tree = [b] [w] ff o tt.
