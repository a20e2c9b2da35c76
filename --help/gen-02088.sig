%% random signature, 7 declarations
nat : type.
zero : nat.
succ : nat -> nat.
sum : nat -> nat -> nat -> type.
sum/z : sum zero N N.
sum/s : sum M1 N P -> sum (succ M1) N (succ P).
one+one : sum (succ (succ zero)) zero (succ (succ zero)) = sum/s (sum/s sum/z).

