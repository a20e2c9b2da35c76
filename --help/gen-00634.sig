num : type.
zero : num.
s : num -> num.   %% comment
one : num = s zero.
k : num = s (s zero).   %% comment
add : num -> num = [b] s b.
seq : cotype.
cons : num -> seq -> seq. a : seq = odds.
odds : seq = cons zero a.
zeros : seq = cons k zeros.
up : num -> seq = [m] cons m (up (s m)).
nats : seq = up k.
tl : seq -> seq = [b] cons zero b.
loop : seq = tl loop.
