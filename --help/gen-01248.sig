num : type.
zero : num.
succ : num -> num.
add : num -> num -> num -> type.
add_z : add zero N N.

add/s : add Mx N P -> add (succ Mx) N (succ P).
d : add (succ zero) (succ (succ (succ zero))) (succ (succ (succ (succ zero)))) = add/s add_z.
d2 : add (succ (succ zero)) (succ (succ zero)) (succ (succ (succ (succ zero)))) = add/s (add/s add_z).
sum : add zero (succ (succ zero)) (succ (succ zero)) = add_z.
double : num -> num -> type.   %% comment
twice/i : add N1 N1 M -> double N1 M.
d2'2 : double (succ (succ (succ zero))) (succ (succ (succ (succ (succ (succ zero)))))) = twice/i (add/s (add/s (add/s add_z))).
