%% A definition body may not name a later declaration.
nat : type.
d : nat = z.
z : nat.
