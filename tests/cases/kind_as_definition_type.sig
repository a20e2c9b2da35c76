%% A definition whose type is a kind passes the first pass and fails on its body.
nat : type.
z : nat.
d : type = z.
