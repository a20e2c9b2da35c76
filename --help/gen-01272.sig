peano : type.
z : peano.   %% comment
succ : peano -> peano.
three : peano = succ z.
three2 : peano = three.
inc : peano -> peano = [y] succ (succ (succ y)). sum : peano -> peano -> peano -> type.
sum_z : sum z N N.
sum/s : sum M N P -> sum (succ M) N (succ P).
one+one : sum (succ z) (succ (succ z)) (succ (succ three2)) = sum/s sum_z.   %% comment
sum2 : sum z (succ (succ (succ z))) (inc z) = sum_z.
one+one2 : sum (succ (succ (succ z))) (succ z) (succ (succ (succ three))) = sum/s (sum/s (sum/s sum_z)).
