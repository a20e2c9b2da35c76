nn : type.
o : nn.

ns : nn -> nn. stream : cotype.
scons : nn -> stream -> stream.
b : stream = scons (ns (ns o)) (scons (ns (ns o)) ones).
ones : stream = b.
a : stream = scons (ns (ns o)) zeros.
zeros : stream = scons (ns (ns o)) a.
iter : nn -> stream = [n] scons n (iter (ns n)).   %% comment
mark : nn -> type.
mk : {n} mark n.
holds : {y} mark y -> type.
ok1 : holds _ (mk (ns (ns (ns o)))).

unsolved : mark _.
