%% Streams: circular definitions, guarded by the constructor of a cotype family,
%% some of them mutually recursive.
nat : type.
z : nat.
s : nat -> nat.
stream : cotype.
scons : nat -> stream -> stream.
zeros : stream = scons z zeros.
evens : stream = scons z odds.
odds : stream = scons (s z) evens.
from : nat -> stream = [n] scons n (from (s n)).
