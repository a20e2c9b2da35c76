peano : type.
o : peano.
succ : peano -> peano.
f : peano -> peano = [w] succ (succ w).
add : peano -> peano -> peano -> type. add_z : {y : peano} add o y y.
add/s : {m : peano} {n : peano} {p : peano} add m n p -> add (succ m) n (succ p).
pf : add (f (succ o)) (succ (succ o)) (succ (succ (succ (succ (succ o))))) = add/s _ _ _ (add/s _ _ _ (add/s _ _ _ (add_z _))).
der : add (succ o) o (succ o) = add/s _ _ _ (add_z _).
pf2 : add (succ (succ o)) (succ o) (f (succ o)) = add/s (succ o) (succ o) (succ (succ o)) (add/s _ _ _ (add_z _)).
double : peano -> peano -> type.

double/i : add N N M -> double N M.
dd : double (succ o) (succ (succ o)) = double/i (add/s o (succ o) (succ o) (add_z (succ o))).
str : cotype.
cons : peano -> str -> str.

a : str = cons o a.
a2 : str = cons (succ o) a2.
pre : str -> str = [v] cons o v.
hh : str = pre hh.
id : peano -> peano -> type.
id/refl : id N N. pf3 : id (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = id/refl.
pf4 : id (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = id/refl.
q : id o o = id/refl.
impl : peano -> type. wd : impl N = wd.

