peano : type.
z : peano.
suc : peano -> peano.
two : peano = suc (suc (suc z)).
m : peano = two.
f : peano -> peano = [a] suc (suc a). str : cotype. scons : peano -> str -> str.
ones : str = scons (suc z) (scons z ones).
zeros : str = scons (suc z) zeros.
from : peano -> str = [x] scons x (from (suc x)).
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
depth/lam : ({y} depth y (suc z) -> depth (F y) N) -> depth (fn F) (suc N).
d : depth (fn ([y] y)) (suc (suc z)) = depth/lam ([y] [h] h).
sz1 : depth (fn ([v] v)) (suc (suc z)) = depth/lam ([v] [h] h).
