%% By design (README): guardedness does not look into the arguments of a definition, so bad,
%% which unfolds to itself, is accepted.
stream : cotype.
id : stream -> stream = [x] x.
bad : stream = id bad.
