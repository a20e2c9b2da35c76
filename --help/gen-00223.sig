num : type.
nz : num.
succ : num -> num.
sum : num -> num -> num -> type.
sum/z : {n : num} sum nz n n.
sum/s : {m : num} {n : num} {p} sum m n p -> sum (succ m) n (succ p).
pf : sum (succ (succ (succ nz))) nz (succ (succ (succ nz))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum/z _))). pf2 : sum (succ (succ (succ nz))) (succ nz) (succ (succ (succ (succ nz)))) = sum/s (succ (succ nz)) (succ nz) (succ (succ (succ nz))) (sum/s _ _ _ (sum/s _ _ _ (sum/z _))).
one+one : sum (succ (succ nz)) nz (succ (succ nz)) = sum/s (succ nz) nz (succ nz) (sum/s _ _ _ (sum/z _)) nz.
