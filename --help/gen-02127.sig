num : type.
z : num.
succ : num -> num.
add : num -> num -> num -> type.
add/z : {y : num} add z y y.

add_s : {m : num} {n : num} {p : num} add m n p -> add (succ m) n (succ p).
pf : add (succ z) (succ (succ z)) (succ (succ (succ z))) = add_s _ _ _ (add/z _).
der : add (succ z) (succ (succ (succ z))) (succ (succ (succ (succ z)))) = add_s _ _ _ (add/z (succ (succ (succ z)))).
double : num -> num -> type.
twice/i : add N N M -> double N M.
d2 : double (succ z) (succ (succ z)) = twice/i (add_s _ _ _ (add/z _)).
stream : cotype.

sc : num -> stream -> stream. zeros : stream = sc (succ z) a.
a : stream = sc (succ (succ z)) zeros.
pre : stream -> stream = [v] sc z v.
loop : stream = pre loop. def : num = z.
