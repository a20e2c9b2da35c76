peano : type.
o : peano.
succ : peano -> peano.
one : peano = succ (succ o).
one2 : peano = succ one.
m : peano = succ o.
f : peano -> peano = [a] succ a.
plus2 : peano -> peano = [x] succ (f x).
add : peano -> peano -> peano -> type.
pz : add o N N.
add_s : add M N P -> add (succ M) N (succ P).
d : add (plus2 o) (succ m) (succ (succ one)) = add_s (add_s pz).
one+one : add (succ (succ o)) o (succ m) = add_s (add_s pz).
