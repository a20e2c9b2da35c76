%% The type of a definition must need no implicit parameter.
nat : type.
vec : nat -> type.
vid : vec N -> vec N = [v] v.
