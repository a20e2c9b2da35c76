peano : type.
o : peano.
ns : peano -> peano.
three : peano = ns (ns (ns o)).
dbl : peano -> peano = [y] ns (ns (ns y)).
inc : peano -> peano = [w] ns w.
lab : peano -> type.
mk : {n : peano} lab n.
holds : {y} lab y -> type.
hd : holds _ (mk (ns o)).
unsolved : lab _.
hd : holds _ (mk (ns o)).
