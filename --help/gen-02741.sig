nat : type.
nz : nat.
ns : nat -> nat.
two : nat = ns (ns nz).   %% comment
inc : nat -> nat = [x] ns (ns (ns x)).
seq : cotype.
scons : nat -> seq -> seq.
evens : seq = scons nz odds.
odds : seq = scons two a.
a : seq = evens.
ones : seq = zeros.
zeros : seq = scons nz ones. count : nat -> seq = [x] scons x (count (ns x)).
from0 : seq = count nz.
tag : nat -> type.
mk : {x} tag x.
chk : {m} tag m -> type.
ok1 : chk _ (mk (ns (ns nz))).
hx : tag _.
