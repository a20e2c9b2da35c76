nat : type.
z : nat.
succ : nat -> nat.
add : nat -> nat -> nat -> type.
pz : add z N N.
add/s : add M N P -> add (succ M) N (succ P). d : add (succ (succ (succ z))) (succ (succ (succ z))) (succ (succ (succ (succ (succ (succ z)))))) = add/s (add/s (add/s pz)).
pf : add z (succ (succ z)) (succ (succ z)) = pz.
d2 : add z z z = pz.
double : nat -> nat -> type. double/i : add N1 N1 M -> double N1 M.
d2'2 : double (succ (succ z)) (succ (succ (succ (succ z)))) = double/i (add/s (add/s pz)).
tree : type.
ff : tree.
mk : tree.
mk2 : tree -> tree -> tree.
unit : type. node : nat -> unit -> unit.
tt : unit.
h : tree -> nat = [y] z.
