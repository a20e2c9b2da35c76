%% A definition that unfolds to itself is not guarded.
stream : cotype.
loop : stream = loop.
