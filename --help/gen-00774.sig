%% random signature, 18 declarations
peano : type.
zero : peano.
suc : peano -> peano.
c : peano = suc (suc (suc zero)).
one : peano = suc zero.
two : peano = suc (suc zero). dbl : peano -> peano = [x] suc x.
id : peano -> peano -> type.
rf : {m : peano} id m m.   %% comment
q : id one one = rf _. q2 : id (suc (suc (suc zero))) (suc (suc one)) = rf _.
pred : peano -> type.
pp : pred (suc (suc (suc zero))).
pd : pred (dbl (suc one)) = pp. lab : peano -> type.
tagged : {n : peano} lab n.
chk : {y} lab y -> type.
ok1 : chk _ (tagged one).
