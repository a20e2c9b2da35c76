peano : type.
zero : peano.
suc : peano -> peano.
same : peano -> peano -> type.
refl : same N N.
e : same (suc (suc zero)) (suc (suc zero)) = refl.
q : same (suc zero) (suc zero) = refl.
tag : peano -> type.
mk : {n : peano} tag n.
chk : {m} tag m -> type.
hd : chk _ (mk (suc (suc zero))).   %% comment
