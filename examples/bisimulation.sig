%% A coinductive relation: two streams defined apart are bisimilar, and the proof
%% is itself a circular definition.
nat : type.
z : nat.
stream : cotype.
scons : nat -> stream -> stream.
bisim : stream -> stream -> cotype.
bisim/c : bisim X Y -> bisim (scons N X) (scons N Y).
zeros : stream = scons z zeros.
zeros' : stream = scons z zeros'.
same : bisim zeros zeros' = bisim/c same.
