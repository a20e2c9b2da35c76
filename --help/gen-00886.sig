%% random signature, 14 declarations
peano : type.
o : peano.
succ : peano -> peano.
two : peano = succ (succ o).
c : peano = o.
three : peano = succ (succ (succ (succ o))).
dbl : peano -> peano = [v] succ (succ v).
add : peano -> peano = [x] succ (succ (succ (dbl x))).   %% comment
id : peano -> peano -> type.
rf : {n : peano} id n n.
q : id o c = rf _.
g : peano -> peano = [w] o.
h : peano = o.
k : peano -> peano -> peano = [a] [a] o. 