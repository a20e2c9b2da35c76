nat : type.
zero : nat.
succ : nat -> nat.
seq : cotype.
scons : nat -> seq -> seq.

st : seq = scons (succ zero) (scons (succ (succ zero)) st).
up : nat -> seq = [n] scons n (up (succ n)).
id : nat -> nat -> type.
id/refl : {m : nat} id m m.
eq1 : id zero zero = id/refl zero.
q : id (succ zero) (succ zero) = id/refl _.   %% comment
tag : nat -> type. mk : {x} tag x.
holds : {m} tag m -> type.

ok1 : holds _ (mk zero).
hx : tag _.

