peano : type.
nz : peano.
succ : peano -> peano.
sum : peano -> peano -> peano -> type.
sum/z : sum nz N N.
sum/s : sum M N P -> sum (succ M) N (succ P). der : sum (succ (succ (succ nz))) (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = sum/s (sum/s (sum/s sum/z)).
pf : sum (succ (succ (succ nz))) (succ (succ nz)) (succ (succ (succ (succ (succ nz))))) = sum/s (sum/s (sum/s sum/z)).
sum2 : sum (succ nz) (succ nz) (succ (succ nz)) = sum/s sum/z.
twice : peano -> peano -> type.

twice/i : sum N N M -> twice N M.   %% comment
db : twice (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = twice/i (sum/s (sum/s (sum/s sum/z))).
same : peano -> peano -> type.
same/refl : same N N.
e : same nz nz = same/refl.
pf2 : same (succ (succ nz)) (succ (succ nz)) = same/refl.
