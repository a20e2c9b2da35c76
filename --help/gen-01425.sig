%% random signature, 8 declarations
peano : type.
o : peano.
succ : peano -> peano.
plus : peano -> peano -> peano -> type.
plus_z : {y : peano} plus o y y.
plus_s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (succ m) n (succ p).
d : plus (succ o) o (succ o) = plus_s o o o (plus_z _) o.
der : plus (succ o) o (succ o) = plus_s o o o (plus_z _).
