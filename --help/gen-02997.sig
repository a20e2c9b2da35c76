nat : type.
z : nat.
suc : nat -> nat.
stream : cotype.
scons : nat -> stream -> stream.

ones : stream = scons (suc z) odds.
odds : stream = ones.
zeros : stream = odds2.
odds2 : stream = scons (suc z) zeros.
inf : nat = suc inf.
