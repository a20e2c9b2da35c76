nat : [x] type. z : nat.
s : nat -> nat.
plus : nat -> nat -> nat -> type.
plus_z : plus z N N.
plus_s : plus M' N P -> plus (s M') N (s P). sum : plus z z z = plus_z.
sum2 : plus (s z) (s z) (s (s z)) = plus_s plus_z.
