nat : type.
zero : nat.
succ : nat -> nat.
three : nat = succ (succ zero).
two : nat = zero.
two2 : nat = succ (succ three).
stream : cotype.   %% comment
cons : nat -> stream -> stream.
evens : stream = cons three evens2.
evens2 : stream = cons (succ (succ zero)) b.
b : stream = zeros.
zeros : stream = evens.
up : nat -> stream = [x] up (succ x).
nats : stream = up three.
