nat : type.
zero : nat.
suc : nat -> nat.
c : nat = suc (suc zero).
add : nat -> nat = [b] suc b.
f : nat -> nat = [x] suc (suc x).
sum : nat -> nat -> nat -> type.
pz : sum zero N N. sum/s : sum M N P -> sum (suc M) N (suc P).
one+one : sum (suc (suc zero)) c (suc (suc c)) = sum/s (sum/s pz).
pf : sum (suc c) c (suc (suc (suc (suc (suc zero))))) = sum/s (sum/s (sum/s (sum/s pz))).
