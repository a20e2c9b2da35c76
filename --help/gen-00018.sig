%% random signature, 9 declarations
nat : type. o : nat.   %% comment
suc : nat -> nat.
stream : cotype.
scons : nat -> stream -> stream.
odds : stream = scons o odds.
a : stream = scons (suc (suc o)) (scons o a).
tl : stream -> stream = [v] scons o v.
loop : stream = tl loop.
