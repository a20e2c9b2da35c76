%% A lambda checked against a family type has no type to synthesize.
nat : type.
f : nat = [x] x.
