nn : type.
z : nn.
succ : nn -> nn.
sum : nn -> nn -> nn -> type.
sum_z : {n} sum z n n.
sum/s : {m : nn} {n : nn} {p} sum m n p -> sum (succ m) n (succ p).
one+one : sum (succ (succ (succ z))) (succ z) (succ (succ (succ (succ z)))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum_z _))).
one+one2 : sum (succ z) (succ z) (succ (succ z)) = sum/s _ _ _ (sum_z _).
double : nn -> nn -> type.
di : sum N N M -> double N M.
db : double (succ z) (succ (succ z)) = di (sum/s z (succ z) (succ z) (sum_z (succ z))). 