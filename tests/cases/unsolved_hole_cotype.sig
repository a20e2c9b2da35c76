%% An unsolved hole under a cotype constructor stays, printed by its metavariable name.
nat : type.
stream : cotype.
scons : nat -> stream -> stream.
ones : stream = scons _ ones.
