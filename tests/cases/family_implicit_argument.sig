%% A type family with an implicit parameter gets its placeholder argument too.
nat : type.
z : nat.
vec : nat -> type.
vnil : vec z.
P : vec N -> type.
c : P vnil.
