peano : unknownname.
zero : peano.
ns : peano -> peano.
mark : peano -> type.
mk : {n} mark n. holds : {m} mark m -> type.
ok1 : holds _ (mk (ns (ns zero))).
unsolved : mark _.
