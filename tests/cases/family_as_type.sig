%% A family missing its argument: the kind follows "but is" with its own leading blank.
nat : type.
vec : nat -> type.
c : vec.
