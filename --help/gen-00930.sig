nn : type.

nz : nn.
succ : nn -> nn.

sum : nn -> nn -> nn -> type.
sum_z : sum nz N' N'.
sum/s : sum M2 N P -> sum (succ M2) N (succ P).
sum2 : sum (succ nz) (succ (succ (succ nz))) (succ (succ (succ (succ nz)))) = sum/s sum_z.
