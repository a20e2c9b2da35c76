nat : type.
zero : nat. succ : nat -> nat.
add : nat -> nat -> nat -> type. add/z : add zero N N.
add/s : add M2 N P -> add (succ M2) N (succ P).
pf : add (succ (succ zero)) (succ zero) (succ (succ (succ zero))) = add/s (add/s add/z).
der : add zero (succ zero) (succ zero) = add/z.
twice : nat -> nat -> type.
twice/i : add N N M2 -> twice N M2.
dd : twice (succ (succ zero)) (succ (succ (succ (succ zero)))) = twice/i (add/s (add/s add/z)). def : nat = zero.
k : nat -> nat -> nat = [w] [b] w.
h : nat = k zero def.
f : nat -> nat -> nat = [w] [b] k def b.
