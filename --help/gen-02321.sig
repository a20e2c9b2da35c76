num : type.
o : num.
succ : num -> num.
c : num = succ (succ (succ o)).
one : num = succ (succ (succ (succ o))).
three : num = c.
add : num -> num = [b] succ (succ (succ b)).
add2 : num -> num -> num -> type.
pz : add2 o N N.
add2/s : add2 M N Px -> add2 (succ M) N (succ Px).

sum : add2 (succ (succ o)) (succ o) (succ (succ (succ o))) = add2/s (add2/s pz). double : num -> num -> type. twice/i : add2 N N M1 -> double N M1.
db : double (succ o) (succ (succ o)) = twice/i (add2/s pz).
term : type. abs : (term -> term) -> term.
ap : term -> term -> term.
size : term -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1). sz/l : ({y} size y (succ o) -> size (F y) N) -> size (abs F) (succ N).
d : size (abs ([y] ap (abs ([q] q)) y)) (succ (succ (succ (succ o)))) = sz/l ([y] [k] sz/a (sz/l ([q] [g] g)) k).
