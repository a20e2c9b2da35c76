nn : type.
z : nn.
succ : nn -> nn.

k : nn = succ (succ z).
sum : nn -> nn -> nn -> type.
sum_z : sum z N N.
ps : sum M N P' -> sum (succ M) N (succ P').

d : sum (succ z) (succ (succ z)) (succ k) = ps sum_z.
