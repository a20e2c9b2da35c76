%% random signature, 21 declarations
peano : type.
z : peano.
s : peano -> peano.
stream : cotype. scons : peano -> stream -> stream.
evens : stream = ones.
ones : stream = zeros.
zeros : stream = scons (s z) evens.
wrap : stream -> stream = [v] scons z v.
hh : stream = wrap hh.
id : peano -> peano -> type.
rf : {n : peano} id n n.
eq1 : id (s (s z)) (s (s z)) = rf _.
eq1'2 : id (s z) (s z) = rf (s z).
eq1'3 : id (s (s (s z))) (s (s (s z))) = rf _.
unit : type. mk : unit -> peano -> unit.
tree : type. node : unit -> tree -> tree.
tt : tree.
ff : unit -> tree.
