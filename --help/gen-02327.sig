%% random signature, 22 declarations
nat : type.
nz : nat.
succ : nat -> nat.

m : nat = nz. three : nat = succ m.
c : nat = succ (succ nz).
dbl : nat -> nat = [v] succ v.
sum : nat -> nat -> nat -> type.
sum_z : sum nz N2 N2.
sum_s : sum M2 N P -> sum (succ M2) N (succ P).   %% comment
sum2 : sum (dbl nz) (succ (succ (succ m))) (succ (succ (succ three))) = sum_s sum_z.
der : sum (succ c) (succ (succ (succ m))) (succ (succ (succ (succ (succ c))))) = sum_s (sum_s (sum_s sum_z)).
sum3 : sum (succ nz) (succ (succ nz)) (succ (succ (succ nz))) = sum_s sum_z.
colist : cotype.
scons : nat -> colist -> colist.
odds : colist = scons three (scons (succ (succ nz)) st).
st : colist = scons (succ (succ nz)) odds. odds2 : colist = ones.
ones : colist = scons (succ m) odds2.
ones2 : colist = scons (succ m) ones2.   %% comment
iter : nat -> colist = [n] scons n (iter (succ n)).
nats : colist = iter c.
