%% A typed lambda is rejected by elaboration.
nat : type.
f : nat -> nat = [x : nat] x.
