nat : type.
zero : nat.
succ : nat -> nat.
sum : nat -> nat -> nat -> type.
sum/z : sum unknownname N N.
sum_s : sum M N P -> sum (succ M) N (succ P).

pf : sum (succ (succ (succ zero))) zero (succ (succ (succ zero))) = sum_s (sum_s (sum_s sum/z)).   %% comment
mark : nat -> type.
tagged : {x} mark x.
chk : {m} mark m -> type.
used : chk _ (tagged (succ (succ zero))).
