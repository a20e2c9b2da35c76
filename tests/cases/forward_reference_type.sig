%% A declared type may not name a later definition.
nat : type.
z : nat.
P : nat -> type.
c : P d.
d : nat = z.
