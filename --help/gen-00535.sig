nat : type.
zero : nat.
succ : nat -> nat.
three : nat = succ (succ (succ (succ zero))).
m : nat = succ (succ zero).
inc : nat -> nat = [y] succ y.
dbl : unknownname -> nat = [b] succ (succ b).

seq : cotype. cons : nat -> seq -> seq. zeros : seq = evens.
evens : seq = cons (succ (succ zero)) (cons zero ones).
ones : seq = cons (succ (succ zero)) zeros.
from : nat -> seq = [x] cons x (from (succ x)).
nats : seq = from three.
tl : seq -> seq = [y] cons zero y.   %% comment
h : seq = tl h.
eq : nat -> nat -> type.
eq/refl : eq N N.
eq1 : eq zero zero = eq/refl.
eq1'2 : eq (succ (succ (succ (succ zero)))) (succ (succ (succ (succ zero)))) = eq/refl.
e : eq (succ m) (succ (succ (succ zero))) = eq/refl.
