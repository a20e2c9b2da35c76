%% A declared type may name an earlier definition; a lookup that matches before an entry named _ passes.
nat : type.
z : nat.
p : nat -> type.
one : nat = z.
c : p one.
_ : p z.
d : p z.
