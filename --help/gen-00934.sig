num : type.
z : num.
succ : num -> num.
add : num -> num = [y] succ (succ y).
add2 : num -> num -> num -> type.
add2/z : add2 z N N.
add2_s : add2 M N P -> add2 (succ M) N (succ P).
pf : add2 (succ (succ (succ z))) (add z) (add (succ (succ (succ z)))) = add2_s (add2_s (add2_s add2/z)).
der : add2 (succ (succ (succ z))) (succ z) (succ (succ (succ (succ z)))) = add2_s (add2_s (add2_s add2/z)).
seq : cotype.
cons : num -> seq -> seq.
odds : seq = cons (succ z) a.
a : seq = odds.
up : num -> seq = [m] cons m (up (succ m)).

up : num -> seq = [m] cons m (up (succ m)).
