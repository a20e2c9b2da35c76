%% Families, an implicit length, a definition using it, and a guarded stream.
nat : type.
z : nat.
s : nat -> nat.
vec : nat -> type.
vnil : vec z.
vcons : nat -> vec N -> vec (s N).
single : vec (s z) = vcons z vnil.
stream : cotype.
scons : nat -> stream -> stream.
zeros : stream = scons z zeros.
