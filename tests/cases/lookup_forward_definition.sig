%% A declared type may not name a later definition, whose body is not checked yet.
nat : type.
z : nat.
p : nat -> type.
d : p e = z.
e : nat = z.
