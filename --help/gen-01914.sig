%% random signature, 13 declarations
peano : type.
o : peano.

suc : peano -> peano.

inc : peano -> peano = [w] suc w.
eq : peano -> peano -> type.
rf : unknownname N N.
e : eq o o = rf. e2 : eq o (suc (suc o)) = rf.
tag : peano -> type.

mk : {x : peano} tag x.
holds : {m} tag m -> type.
hd : holds (suc o) (mk o).
unsolved : tag _. 