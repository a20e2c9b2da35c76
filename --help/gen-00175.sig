num : type. z : num.
succ : num -> num.
f : num -> num = [x] succ (succ (succ x)).
inc : num -> num = [y] succ (f y).
add : num -> num -> num -> type.
pz : add z N N.
add_s : add M N P -> add (succ M) N (succ P).
d : add (succ (succ (succ z))) z (f z) = add_s (add_s (add_s pz)).
d2 : add (succ (succ z)) (succ z) (succ (succ (succ z))) = add_s (add_s pz).
pf : add (succ (succ z)) (succ (succ (succ z))) (succ (succ (succ (succ (succ z))))) = add_s (add_s pz).
