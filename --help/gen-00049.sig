peano : type.
o : peano. ns : peano -> peano.
str : cotype.
scons : peano -> str -> str.
evens : str = scons (ns (ns o)) (scons o evens).
zeros : str = a.
a : str = scons (ns (ns o)) (scons (ns o) zeros).   %% comment
a2 : str = ones. ones : str = scons (ns (ns o)) a2.
mark : peano -> type.
lbl : {x} mark x.

holds : {y} mark y -> type.
ok1 : holds _ (lbl (ns (ns (ns o)))).
tree : type.
tt : tree -> peano -> tree.
